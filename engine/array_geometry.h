#pragma once

#include <optional>

// Where the array looks, in the engine's own terms. Angles are in degrees from broadside, as
// the knobs hold them; beam g (0..15) peaks where sin(angle) = g / 16, bin k stands where
// sin(angle) = k / 512.

// The bin of a direction: the abscissa where the beam and envelope charts show it.
double directionBin(double degrees);

// A direction on the polar trace, which draws each bin's level a at (a cos angle, a sin angle):
// the unit step (cos angle, sin angle) along which that direction's points lie.
struct PolarStep {
    double x = 0.0;
    double y = 0.0;
};
PolarStep polarStep(double degrees);

// The direction where shown beam g (0..15) peaks.
double beamPeakDegrees(int beam);

// The shown beam whose peak lies nearest a direction's sine: round(16 * sine), halves to the
// lower beam, kept within 0..15. None for NaN.
std::optional<int> nearestBeamOfSine(double sine);

// The same for a knob position: none above 90 degrees or for NaN, as no sector is; negative
// positions take beam 0.
std::optional<int> nearestBeamOf(double degrees);
