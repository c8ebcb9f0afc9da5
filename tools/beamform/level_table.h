#pragma once

#include <string>

class BeamformingEngine;
class TextOutput;

// The console's title of beam channel `beam` (0..15) on the beam chart: "Faisceau1",
// "faisceau2", ... "faisceau16", as the design spells them.
std::string beamColumnTitle(int beam);

// The levels after the last cycle as a table a spreadsheet reads as it is: a header
// bin,angle_deg,<the 16 beam titles>,envelope, then one row per bin (the charts' bins 0, 16, ...,
// 496, or every bin 0..511), the angle asin(bin / 512) in degrees, each number the shortest text
// that reads back as the same double. Beams a scan cycle did not compute (outside its window)
// have empty cells; computedFirst..computedLast are the beams that hold levels.
void writeLevelTable(const BeamformingEngine& engine, int computedFirst, int computedLast,
                     bool allBins, TextOutput& out);
