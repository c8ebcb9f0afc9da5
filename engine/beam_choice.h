#pragma once

#include <optional>

#include "engine/sector_selection.h"

class BeamformingEngine;

// How a knob's position chooses beams. Sector is the console's own way: the knob's 16 sectors,
// uniform in angle, each tied to one beam. Nearest follows the array's geometry: the beam whose
// peak is nearest the direction (array_geometry.h), so that the target's window is centred on
// the target whatever its angle.
enum class BeamSelection { Sector, Nearest };

// What the target knob chooses: the lamp it lights and the scan's beam window first..last.
struct TargetChoice {
    int lamp = 0;
    int first = 0;
    int last = 2;
    bool operator==(const TargetChoice&) const = default;
};

// What the jammer knob chooses: the lamp it lights and the beam the scan flattens.
struct JammerChoice {
    int lamp = 0;
    int beam = 0;
    bool operator==(const JammerChoice&) const = default;
};

// Sector: the sector's lamp, its beam and the two above it (13..15 from sector 13 up).
// Nearest: the nearest beam's lamp, that beam and its two neighbours (the three end beams at
// either end). None where the position has no sector or no nearest beam (above 90, NaN).
std::optional<TargetChoice> targetChoice(BeamSelection selection, double position);
// Sector: the sector's lamp and beam. Nearest: the nearest beam, its lamp.
std::optional<JammerChoice> jammerChoice(BeamSelection selection, double position);

// As selectTarget and selectJammer (sector_selection.h), the beams chosen as `selection` says:
// every lamp off, the chosen one lit; the active fields set when there is a choice, and the
// selected fields copied from the active ones in any case.
void selectTarget(BeamSelection selection, BeamformingEngine& engine, double position,
                  LampRow& lamps);
void selectJammer(BeamSelection selection, BeamformingEngine& engine, double position,
                  LampRow& lamps);
