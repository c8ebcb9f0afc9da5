#pragma once

#include <string>

class BeamformingEngine;

// A table a person can read: each shown beam's peak level over bins 0..511 with its bin and
// angle (asin(bin / 512)), then the range of the envelope over the same bins.
std::string summarize(const BeamformingEngine& engine, const char* cycleName, int firstBeam,
                      int lastBeam);
