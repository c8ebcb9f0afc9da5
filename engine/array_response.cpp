#include "engine/array_response.h"

#include <cmath>

#include <numbers>
#include <stdexcept>
#include <string>
#include "engine/constant_tables.h"

double relativeLevelDb(double power, double reference) {
    const double db = 10.0 * std::log10(power / reference);
    return db >= kDeepestResponseDb ? db : kDeepestResponseDb;
}

const std::array<double, kElements>& hannAperture() {
    // Period 31 and shifted by one element: weight 30 is zero and weights 0 and 31 agree.
    // Committed, as the cycles read it: the same bits on every machine.
    return kHannWindow;
}

ElementWeights steeringVector(double sine) {
    ElementWeights a;
    for (int h = 0; h < kElements; ++h)
        a[h] = std::polar(1.0, std::numbers::pi * h * sine);
    return a;
}

ElementWeights beamWeights(int beam, bool windowOn) {
    if (beam < 0 || beam >= kShownBeams) {
        throw std::out_of_range("beamWeights: beam " + std::to_string(beam) + " is outside 0..15");
    }
    const std::array<double, kElements>& window = hannAperture();
    ElementWeights w;
    for (int h = 0; h < kElements; ++h) {
        // The phase taken modulo a turn first, so that it is as exact for element 31 as for 1.
        const double phase = 2.0 * std::numbers::pi * ((h * beam) % kElements) / kElements;
        w[h] = std::polar((windowOn ? window[h] : 1.0) / kElements, phase);
    }
    return w;
}

std::complex<double> response(const ElementWeights& weights, double sine) {
    // Horner's scheme in z = e^(j*pi*u): one complex exponential instead of 32.
    const std::complex<double> z = std::polar(1.0, std::numbers::pi * sine);
    std::complex<double> sum{};
    for (int h = kElements - 1; h >= 0; --h)
        sum = sum * z + std::conj(weights[h]);
    return sum;
}
