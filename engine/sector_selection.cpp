#include "engine/sector_selection.h"

#include <algorithm>

#include "engine/beamforming_engine.h"

namespace {

// Upper bound of each sector, in degrees. Bound 9 is 56.5 rather than 56.25, as the knob's
// scale has always been printed. Every bound is a multiple of 1/8, so single precision holds
// it exactly and comparing a double position against it is exact.
constexpr float kSectorBounds[kSectors] = {5.625f,  11.25f, 16.875f, 22.5f, 28.125f, 33.75f,
                                           39.375f, 45.0f,  50.625f, 56.5f, 61.875f, 67.5f,
                                           73.125f, 78.75f, 84.375f, 90.0f};

// Lights the lamp of `position`'s sector alone; returns the sector, if any.
std::optional<int> showSector(double position, LampRow& lamps) {
    for (int lamp = 0; lamp < kSectors; ++lamp)
        lamps.setLamp(lamp, false);
    const std::optional<int> sector = sectorOf(position);
    if (sector) lamps.setLamp(*sector, true);
    return sector;
}

}  // namespace

std::optional<int> sectorOf(double p) {
    // Sector 0 takes its upper bound and every negative position; sectors 1..14 take their
    // lower bound; sector 15 takes both ends. NaN fails every test and has no sector.
    if (p <= kSectorBounds[0]) return 0;
    for (int k = 1; k < kSectors - 1; ++k) {
        if (kSectorBounds[k - 1] <= p && p < kSectorBounds[k]) return k;
    }
    if (kSectorBounds[kSectors - 2] <= p && p <= kSectorBounds[kSectors - 1]) return kSectors - 1;
    return std::nullopt;
}

int sectorWindowFirst(int sector) {
    return std::min(sector, kShownBeams - 3);
}

void selectTarget(BeamformingEngine& engine, double position, LampRow& lamps) {
    if (const std::optional<int> sector = showSector(position, lamps)) {
        engine.active.first = sectorWindowFirst(*sector);
        engine.active.last = engine.active.first + 2;
    }
    // Also without a sector: the selection then keeps whatever window is active now.
    engine.selected.first = engine.active.first;
    engine.selected.last = engine.active.last;
}

void selectJammer(BeamformingEngine& engine, double position, LampRow& lamps) {
    if (const std::optional<int> sector = showSector(position, lamps)) {
        engine.active.jammer = *sector;
    }
    engine.selected.jammer = engine.active.jammer;
}
