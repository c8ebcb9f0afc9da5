#pragma once

#include <optional>

class BeamformingEngine;

constexpr int kSectors = 16;

// One row of 16 indicator lamps; lamp k shows sector k (lamp 0 at the 0-degree end).
class LampRow {
public:
    virtual ~LampRow() = default;
    virtual void setLamp(int index, bool lit) = 0;
};

// A row with no lamps, for callers that want only the selection's effect on the engine.
class NoLamps : public LampRow {
public:
    void setLamp(int, bool) override {}
};

// The sector 0..15 of a knob position in degrees; none above 90 or for NaN. Negative
// positions fall in sector 0.
std::optional<int> sectorOf(double position);

// The first beam of the target's window for a sector: the sector's beam, never past 13 so that
// the window of three ends at beam 15.
int sectorWindowFirst(int sector);

// Target knob: lights its sector's lamp and sets the beam window (active and selected) to the
// sector's beam and the two above it, never past beam 15.
void selectTarget(BeamformingEngine& engine, double position, LampRow& lamps);

// Jammer knob: lights its sector's lamp and sets the suppressed beam (active and selected).
void selectJammer(BeamformingEngine& engine, double position, LampRow& lamps);
