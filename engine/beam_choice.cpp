/*
 * Turns a knob position into the beams a scan uses, either by the knob's sectors or by the nearest
 * beam. targetChoice and jammerChoice only work out the choice; selectTarget and selectJammer also
 * light its lamp and store it in the engine, and hand Sector selection to the sector_selection.h
 * overloads.
 */
#include "engine/beam_choice.h"

#include <algorithm>

#include "engine/array_geometry.h"
#include "engine/beamforming_engine.h"

namespace {

// The last start whose three-beam window first..first + 2 still ends inside the shown beams.
constexpr int kLastWindowStart = kShownBeams - 3;  // a window never runs past beam 15

// Every lamp goes off first, so at most one is lit afterwards; with no lamp, all stay dark.
void lightOnly(std::optional<int> lamp, LampRow& lamps) {
    for (int k = 0; k < kSectors; ++k)
        lamps.setLamp(k, false);
    if (lamp) lamps.setLamp(*lamp, true);
}

}  // namespace

std::optional<TargetChoice> targetChoice(BeamSelection selection, double position) {
    if (selection == BeamSelection::Sector) {
        const std::optional<int> sector = sectorOf(position);
        if (!sector) return std::nullopt;
        const int first = sectorWindowFirst(*sector);
        return TargetChoice{*sector, first, first + 2};
    }
    const std::optional<int> nearest = nearestBeamOf(position);
    if (!nearest) return std::nullopt;
    // The window is centred on the nearest beam except at the ends: nearest 7 gives 6..8, nearest
    // 0 gives 0..2, and nearest 15 clamps to 13..15.
    const int first = std::clamp(*nearest - 1, 0, kLastWindowStart);
    return TargetChoice{*nearest, first, first + 2};
}

std::optional<JammerChoice> jammerChoice(BeamSelection selection, double position) {
    const std::optional<int> beam =
        selection == BeamSelection::Sector ? sectorOf(position) : nearestBeamOf(position);
    if (!beam) return std::nullopt;
    return JammerChoice{*beam, *beam};
}

void selectTarget(BeamSelection selection, BeamformingEngine& engine, double position,
                  LampRow& lamps) {
    if (selection == BeamSelection::Sector) {
        selectTarget(engine, position, lamps);
        return;
    }
    const std::optional<TargetChoice> choice = targetChoice(selection, position);
    lightOnly(choice ? std::optional<int>(choice->lamp) : std::nullopt, lamps);
    if (choice) {
        engine.active.first = choice->first;
        engine.active.last = choice->last;
    }
    // Copied whether or not there was a choice, so a position with no beam leaves selected equal
    // to the earlier active window.
    engine.selected.first = engine.active.first;
    engine.selected.last = engine.active.last;
}

void selectJammer(BeamSelection selection, BeamformingEngine& engine, double position,
                  LampRow& lamps) {
    if (selection == BeamSelection::Sector) {
        selectJammer(engine, position, lamps);
        return;
    }
    const std::optional<JammerChoice> choice = jammerChoice(selection, position);
    lightOnly(choice ? std::optional<int>(choice->lamp) : std::nullopt, lamps);
    if (choice) engine.active.jammer = choice->beam;
    engine.selected.jammer = engine.active.jammer;
}
