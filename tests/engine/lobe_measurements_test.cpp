// Beam shapes: the weights against the engine's own levels, and every measured lobe against an
// independent long-double model summed element by element, searched on a fine grid and refined
// by golden section and bisection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/array_response.h"
#include "engine/beamforming_engine.h"
#include "engine/lobe_measurements.h"
#include "engine/recording_port.h"
#include "tests/engine/reference_levels.h"

namespace {

using Ld = long double;

// The Hann taper, period 31 and shifted by one element.
Ld hann(int h) {
    // Element h takes the value at h + 1 of a period-31 Hann, so element 30 gets 0.5 * (1 - cos 2
    // pi) = 0 and element 31 gets a small weight again.
    return 0.5L * (1 - std::cos(2 * kPi * (h + 1) / 31));
}

// Beam `beam`'s power at sine u: element h adds taper_h / 32 * z^h, z = e^(j pi (u - beam / 16)).
Ld beamPower(int beam, bool window, Ld u) {
    // The 32 tapers are computed once, on the first call, and kept for every later call.
    static const std::vector<Ld> tapers = [] {
        std::vector<Ld> t(32);
        for (int h = 0; h < 32; ++h)
            t[h] = hann(h);
        return t;
    }();
    // When u equals beam / 16, z is 1 and every term adds in phase; without the window the sum is
    // then 32 / 32 = 1, a power of 1 (0 dB).
    const LongComplex z = std::polar(1.0L, kPi * (u - beam / 16.0L));
    LongComplex sum = 0, zh = 1;
    for (int h = 0; h < 32; ++h, zh *= z)
        sum += (window ? tapers[h] : 1.0L) / 32 * zh;
    return std::norm(sum);
}

// Golden-section search for a maximum, which assumes f has a single peak in [lo, hi]; the minima
// below are found by passing -power.
template <class F>
Ld goldenMax(F f, Ld lo, Ld hi) {
    const Ld r = (std::sqrt(5.0L) - 1) / 2;
    for (int i = 0; i < 300 && hi - lo > 1e-19L; ++i) {
        const Ld c = hi - r * (hi - lo), d = lo + r * (hi - lo);
        // If the inner point nearer lo is the higher, the peak cannot lie past d, so hi moves
        // there; otherwise lo moves to c, and each step keeps about 0.618 of the interval.
        if (f(c) > f(d)) {
            hi = d;
        } else {
            lo = c;
        }
    }
    return (lo + hi) / 2;
}

// Where f changes sign between lo and hi.
template <class F>
Ld bisectLong(F f, Ld lo, Ld hi) {
    // Needs f(lo) and f(hi) of opposite signs: each step moves whichever end shares its sign with
    // f(mid), so the change of sign stays between lo and hi.
    const bool lowNegative = f(lo) < 0;
    for (int i = 0; i < 200; ++i) {
        const Ld mid = (lo + hi) / 2;
        // Stops once lo and hi are neighbouring long doubles, which comes before the 200 steps run
        // out.
        if (mid == lo || mid == hi) break;
        ((f(mid) < 0) == lowNegative ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// The beam's sine becomes an angle in degrees, so a sine of 1 gives 90 and widths are measured in
// angle, not in sine.
Ld degreesOf(Ld sine) {
    return std::asin(sine) * 180 / kPi;
}

// A measure is left empty when the beam has none, such as a crossover past the last beam or a null
// beyond the edge of the grid.
struct ReferenceLobes {
    Ld peakDegrees = 0;
    std::optional<Ld> halfPowerWidth, firstNullWidth, firstSideLobeDb, highestSideLobeDb,
        crossoverDb;
    Ld coherentGainDb = 0;
};

// The header's definitions, read off a grid of 2^14 + 1 sines over [-1, 1] and refined.
ReferenceLobes referenceLobes(int beam, bool window) {
    // The grid step is 2 / 16384 in sine, and sine(n) is exactly 1.
    constexpr int n = 1 << 14;
    auto sine = [](int i) { return -1 + 2.0L * i / n; };
    auto power = [&](Ld u) { return beamPower(beam, window, u); };
    std::vector<Ld> p(n + 1);
    for (int i = 0; i <= n; ++i)
        p[i] = power(sine(i));
    const int top = static_cast<int>(std::max_element(p.begin(), p.end()) - p.begin());
    const Ld peakSine = goldenMax(power, sine(top - 1), sine(top + 1));
    const Ld peak = power(peakSine);
    // 10^-0.3 is the -3 dB point, about half the peak power; db() gives every level in dB relative
    // to the refined peak.
    const Ld halfPower = peak * std::pow(10.0L, -0.3L);
    auto db = [&](Ld x) { return 10 * std::log10(x / peak); };

    struct Side {
        std::optional<Ld> halfPower, null, lobe;
        int nullIndex = -1;
    };
    // step -1 walks towards sine -1 and +1 towards sine +1; end is the grid index at which that
    // walk must stop.
    auto side = [&](int step) {
        Side s;
        const int end = step > 0 ? n : 0;
        int i = top;
        // The walk stops at the last grid point above half power, and the crossing is then
        // bisected between it and the next point.
        while (i != end && p[i + step] > halfPower)
            i += step;
        if (i != end) {
            s.halfPower =
                bisectLong([&](Ld u) { return power(u) - halfPower; }, sine(i), sine(i + step));
        }
        i = top;
        // Walking down the main lobe until the grid rises again finds the grid point nearest the
        // first null.
        while (i != end && p[i + step] < p[i])
            i += step;
        if (i == end) {
            // Still falling at the edge: a null there only if the edge is one.
            if (p[end] < 1e-20L * peak) {
                s.null = sine(end);
                s.nullIndex = end;
            }
            return s;
        }
        s.null = goldenMax([&](Ld u) { return -power(u); }, sine(i - 1), sine(i + 1));
        s.nullIndex = i;
        int j = i;
        // From the null the walk climbs to the first side lobe; a climb that reaches the edge
        // takes the grid value there without refining it.
        while (j != end && p[j + step] > p[j])
            j += step;
        s.lobe = j == end ? p[end] : power(goldenMax(power, sine(j - 1), sine(j + 1)));
        return s;
    };
    const Side low = side(-1), high = side(+1);

    ReferenceLobes r;
    r.peakDegrees = degreesOf(peakSine);
    if (low.halfPower && high.halfPower) {
        r.halfPowerWidth = degreesOf(*high.halfPower) - degreesOf(*low.halfPower);
    }
    if (low.null && high.null) r.firstNullWidth = degreesOf(*high.null) - degreesOf(*low.null);
    if (low.lobe || high.lobe) {
        // The first side lobe is the higher of the two sides' lobes; a side without one adds 0,
        // which no existing lobe falls below.
        r.firstSideLobeDb = db(std::max(low.lobe.value_or(0), high.lobe.value_or(0)));
    }
    // Outside the main lobe: the grid's local maxima refined, and the edges.
    std::optional<Ld> highest;
    // Scans everything outside a null, refining each interior grid maximum and taking the edges as
    // they stand, so the highest value ends at a refined lobe or at an edge.
    auto consider = [&](int from, int to) {
        for (int k = from; k <= to; ++k) {
            Ld value = p[k];
            if (k > 0 && k < n && p[k] > p[k - 1] && p[k] >= p[k + 1]) {
                value = power(goldenMax(power, sine(k - 1), sine(k + 1)));
            }
            highest = std::max(highest.value_or(0), value);
        }
    };
    // A side without a null adds nothing, so a beam with no null on either side has no highest
    // side lobe.
    if (high.null) consider(high.nullIndex, n);
    if (low.null) consider(0, low.nullIndex);
    if (highest) r.highestSideLobeDb = db(*highest);

    // Beam 15 is the last of the 16 beams measured here, so it has no neighbour to cross and its
    // crossover stays empty.
    if (beam < 15) {
        auto next = [&](Ld u) { return beamPower(beam + 1, window, u); };
        // The next beam peaks near sine (beam + 1) / 16, so its maximum is searched within 1/64 of
        // that.
        const Ld nextPeak =
            goldenMax(next, (beam + 1) / 16.0L - 1 / 64.0L, (beam + 1) / 16.0L + 1 / 64.0L);
        // The two powers are equal at the crossover, and the level there is given in dB relative
        // to this beam's own peak.
        const Ld crossing =
            bisectLong([&](Ld u) { return power(u) - next(u); }, peakSine, nextPeak);
        r.crossoverDb = db(power(crossing));
    }
    Ld sum = 0;
    for (int h = 0; h < 32; ++h)
        sum += window ? hann(h) : 1.0L;
    // Without the window the mean weight is 32 / 32 = 1, which gives exactly 0 dB.
    r.coherentGainDb = 20 * std::log10(sum / 32);
    return r;
}

void expectSame(const char* what, std::optional<double> got, std::optional<Ld> expected,
                double tolerance) {
    // Whether each measure exists must agree before its value is compared; ASSERT stops the beam's
    // checks at the first disagreement.
    ASSERT_EQ(got.has_value(), expected.has_value()) << what;
    if (got) {
        EXPECT_NEAR(*got, static_cast<double>(*expected), tolerance) << what;
    }
}

class LobesAgainstReference : public ::testing::TestWithParam<bool> {};

TEST_P(LobesAgainstReference, EveryBeamMeasuresAsTheElementSumGives) {
    const bool window = GetParam();
    for (int beam = 0; beam < 16; ++beam) {
        SCOPED_TRACE("beam index " + std::to_string(beam));
        const LobeMeasurements m = measureLobes(beam, window);
        const ReferenceLobes r = referenceLobes(beam, window);
        EXPECT_NEAR(m.peakDegrees, static_cast<double>(r.peakDegrees), 1e-8);
        expectSame("-3 dB width", m.halfPowerWidthDegrees, r.halfPowerWidth, 1e-9);
        expectSame("first-null width", m.firstNullWidthDegrees, r.firstNullWidth, 1e-8);
        expectSame("first side lobe", m.firstSideLobeDb, r.firstSideLobeDb, 1e-9);
        expectSame("highest side lobe", m.highestSideLobeDb, r.highestSideLobeDb, 1e-9);
        expectSame("crossover", m.crossoverDb, r.crossoverDb, 1e-9);
        EXPECT_NEAR(m.coherentGainDb, static_cast<double>(r.coherentGainDb), 1e-12);
        // Each side lobe and crossover must lie below the main lobe's peak, which is 0 dB.
        for (const auto& level : {m.firstSideLobeDb, m.highestSideLobeDb, m.crossoverDb}) {
            if (level) {
                EXPECT_LT(*level, 0.0);
            }
        }
    }
}

// Each test runs without the window and then with it, named None and Hann.
INSTANTIATE_TEST_SUITE_P(Window, LobesAgainstReference, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hann" : "None"; });

// Figures worked out with another model, to the digits it printed; the beams are the
// console's 1, 9 and 16. Beam 16 without the window has its first null at 90 degrees exactly;
// with the window its first null lies past 90 degrees.
struct QuotedCase {
    const char* name;
    int beam;
    bool window;
    // Points to the LobeMeasurements member under test, so one case checks one measure.
    std::optional<double> LobeMeasurements::*field;
    std::optional<double> value;  // empty: the measure must be empty
    double tolerance;
};

// Beam indices start at 0, so the console's beams 1, 9 and 16 are indices 0, 8 and 15. Without the
// window, beam 15's nulls fall a sixteenth of sine away from its peak at 15/16, at 14/16 and at 1;
// its first-null width is therefore 90 degrees less asin 0.875, about 61.04 degrees, or about
// 28.96 degrees.
const QuotedCase kQuoted[] = {
    {"beam1_width", 0, false, &LobeMeasurements::halfPowerWidthDegrees, 3.17, 0.005},
    {"beam9_width", 8, false, &LobeMeasurements::halfPowerWidthDegrees, 3.66, 0.005},
    {"beam9_width_hann", 8, true, &LobeMeasurements::halfPowerWidthDegrees, 6.13, 0.005},
    {"beam16_width", 15, false, &LobeMeasurements::halfPowerWidthDegrees, 9.345, 0.0005},
    {"beam16_null_at_90", 15, false, &LobeMeasurements::firstNullWidthDegrees,
     90.0 - std::asin(14.0 / 16) * 180 / std::numbers::pi, 1e-9},
    {"beam16_null_past_90_hann", 15, true, &LobeMeasurements::firstNullWidthDegrees, std::nullopt,
     0},
    {"side_lobe", 8, false, &LobeMeasurements::firstSideLobeDb, -13.23, 0.005},
    {"side_lobe_hann", 8, true, &LobeMeasurements::firstSideLobeDb, -31.46, 0.005},
    {"crossover", 8, false, &LobeMeasurements::crossoverDb, -3.92, 0.005},
    {"crossover_hann", 8, true, &LobeMeasurements::crossoverDb, -1.34, 0.005},
    {"no_crossover_past_beam16", 15, false, &LobeMeasurements::crossoverDb, std::nullopt, 0},
};

class QuotedFigures : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedFigures, Agree) {
    const QuotedCase& c = GetParam();
    const std::optional<double> got = measureLobes(c.beam, c.window).*c.field;
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (got) {
        EXPECT_NEAR(*got, *c.value, c.tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, QuotedFigures, ::testing::ValuesIn(kQuoted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoherentGain, IsTheMeanApertureWeight) {
    // The unwindowed mean weight is exactly 1, and log10 of 1 is exactly 0, so exact equality
    // holds here.
    EXPECT_EQ(measureLobes(3, false).coherentGainDb, 0.0);
    EXPECT_NEAR(measureLobes(3, true).coherentGainDb, -6.29, 0.005);
}

TEST(BeamNumbers, OutsideTheShownBeamsAreRefused) {
    // Beam 31 is refused as well, even though the engine has 32 beams; only indices 0 to 15 can be
    // measured.
    for (const int beam : {-1, 16, 31}) {
        EXPECT_THROW(measureLobes(beam, false), std::out_of_range) << beam;
        EXPECT_THROW(beamWeights(beam, true), std::out_of_range) << beam;
    }
}

// The weights are the engine's: their response at every bin is the level the engine computes
// there, less the 3.0103 dB the default phase slider's cos 45 and sin 45 take off.
TEST(BeamWeights, RespondAtEveryBinAsTheEngineLevels) {
    // cos 45 degrees gives 20 log10 of about 0.7071, which is -3.0103 dB.
    const double sliderDb = 20 * std::log10(std::cos(std::numbers::pi / 4));
    for (const bool window : {false, true}) {
        auto engine = std::make_unique<BeamformingEngine>();
        OperatorSettings settings;
        settings.windowOn = window;
        RecordingPort port;
        engine->manualCycle(settings, port);
        for (int beam = 0; beam < 16; ++beam) {
            const ElementWeights w = beamWeights(beam, window);
            for (int bin = 0; bin < kBins; ++bin) {
                const double engineDb = engine->beamLevelDb()[bin][beam];
                const double ours = 20 * std::log10(std::abs(response(w, bin / 512.0))) + sliderDb;
                // Above kThresholdDb the engine's level must match to 1e-9 dB. At or below the
                // threshold the engine's level is not compared, and the response only has to stay
                // below the threshold as well.
                if (engineDb > kThresholdDb) {
                    ASSERT_NEAR(ours, engineDb, 1e-9) << "beam " << beam << " bin " << bin;
                } else {
                    ASSERT_LE(ours, kThresholdDb + 1e-9) << "beam " << beam << " bin " << bin;
                }
            }
        }
    }
}

}  // namespace
