#pragma once

#include <array>

constexpr int kShownBeams = 16;

// What the operator has set on the console when a cycle starts: the two check boxes and the
// positions of the 32 weighting sliders, as the sliders hold them.
struct OperatorSettings {
    bool windowOn = false;              // Hann taper over the elements
    bool interferenceAnalysis = false;  // scan cycle computes all shown beams, suppresses none
    std::array<int, kShownBeams> amplitudePosition = filled(-100);  // -100 (full) .. 0 (none)
    std::array<int, kShownBeams> phasePosition = filled(45);        // degrees, 0 .. 90

    bool operator==(const OperatorSettings&) const = default;

private:
    static constexpr std::array<int, kShownBeams> filled(int v) {
        std::array<int, kShownBeams> a{};
        a.fill(v);
        return a;
    }
};
