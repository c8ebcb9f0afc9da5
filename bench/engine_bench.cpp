// Engine speed: the engine's own transforms, on each path of its lanes, against the literal
// recursion and against FFTW. All run the same cycle; only the way the spectra are obtained
// differs (the literal's levels are the engine's bit for bit, FFTW's differ in the last bits).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <array>
#include <memory>

#include "engine/beam_lanes.h"
#include "engine/beamforming_engine.h"
#include "engine/fft.h"
#include "engine/jammer_scene.h"
#include "engine/literal_fft.h"
#include "engine/lobe_measurements.h"

namespace {

// Counts what it is told, so the cycle's own cost is what gets measured.
struct CountingPort : ChartPort {
    long calls = 0;
    void clearChannel(Chart, int) override { ++calls; }
    void addPoint(Chart, int, double, double) override { ++calls; }
};

// The engine's cycle with FFTW's transforms in place of its own: the 32 padded spectra as one
// batched plan (FFTW_MEASURE), interleaved and one beam after another, the layout in which FFTW
// was fastest here (52 us for the 32 transforms; split, or beams side by side, 250 us); then the
// same level pass on the same lanes, reading across beams, the same envelope and traces.
class FftwTransforms : public TransformSet {
public:
    FftwTransforms() : in_(fftw_alloc_complex(kPoints)), out_(fftw_alloc_complex(kPoints)) {
        const int size = 1024;
        plan_ = fftw_plan_many_dft(1, &size, 32, in_, nullptr, 1, size, out_, nullptr, 1, size,
                                   FFTW_FORWARD, FFTW_MEASURE);
        // One beam's transform, for an engine set to go one beam at a time.
        onePlan_ = fftw_plan_dft_1d(size, in_, out_, FFTW_FORWARD, FFTW_MEASURE);
        // Planning wrote over the input: the padding's zeros go in afterwards, once.
        for (int i = 0; i < kPoints; ++i)
            in_[i][0] = in_[i][1] = 0.0;
    }
    ~FftwTransforms() override {
        fftw_destroy_plan(plan_);
        fftw_destroy_plan(onePlan_);
        fftw_free(in_);
        fftw_free(out_);
    }
    void elementSamples(const Complex* column32, Complex* samples32) override {
        inverseFft(32, column32, samples32);
    }
    void beamSpectrum(const Complex* samples32, Complex* spectrum1024) override {
        for (int h = 0; h < 32; ++h) {
            in_[h][0] = samples32[h].re;
            in_[h][1] = samples32[h].im;
        }
        fftw_execute_dft(onePlan_, in_, reinterpret_cast<fftw_complex*>(spectrum1024));
    }
    bool batchesBeams() const override { return true; }
    BeamSpectra allBeamSpectra(const double* sampleRe, const double* sampleIm) override {
        for (int beam = 0; beam < 32; ++beam) {
            for (int h = 0; h < 32; ++h) {
                in_[beam * 1024 + h][0] = sampleRe[h * 32 + beam];
                in_[beam * 1024 + h][1] = sampleIm[h * 32 + beam];
            }
        }
        fftw_execute(plan_);
        return {&out_[0][0], &out_[0][1], 2, 2 * 1024};
    }

private:
    static constexpr int kPoints = 1024 * 32;
    fftw_complex* in_;
    fftw_complex* out_;
    fftw_plan plan_;
    fftw_plan onePlan_;
};

// Argument: the lanes, as an index into availableBeamLanes() (the last is the fastest).
void runManual(benchmark::State& state, TransformSet& transforms) {
    auto engine = std::make_unique<BeamformingEngine>(transforms);
    const auto& paths = availableBeamLanes();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= paths.size()) {
        state.SkipWithError("this processor has no such path");
        return;
    }
    if (engine->lanes != BeamLanes::OneBeamAtATime) engine->lanes = paths[index];
    state.SetLabel(beamLanesName(engine->lanes));
    OperatorSettings settings;
    CountingPort port;
    for (auto _ : state) {
        engine->manualCycle(settings, port);
        benchmark::DoNotOptimize(engine->envelopeDb().data());
    }
}

void BM_ManualCycle(benchmark::State& state) {
    runManual(state, fastTransforms());
}
void BM_ManualCycleLiteral(benchmark::State& state) {
    runManual(state, literalTransforms());
}
void BM_ManualCycleFftw(benchmark::State& state) {
    FftwTransforms fftw;
    runManual(state, fftw);
}

// Argument: beams in the window, 3 (a knob's choice) or 16 (interference analysis).
void BM_ScanCycle(benchmark::State& state) {
    auto engine = std::make_unique<BeamformingEngine>();
    OperatorSettings settings;
    settings.interferenceAnalysis = state.range(0) == 16;
    engine->selected = {5, 7, 9};  // outside the window: all three beams are computed
    CountingPort port;
    for (auto _ : state) {
        engine->scanCycle(settings, port);
        benchmark::DoNotOptimize(engine->envelopeDb().data());
    }
}

void BM_Fft1024(benchmark::State& state) {
    std::array<Complex, 1024> in{}, out{};
    for (int i = 0; i < 1024; ++i)
        in[i] = {i * 0.001, -i * 0.002};
    for (auto _ : state) {
        fft(1024, in.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_BeamSpectrum(benchmark::State& state) {
    std::array<Complex, 32> in{};
    std::array<Complex, 1024> out{};
    for (int i = 0; i < 32; ++i)
        in[i] = {i * 0.01, -i * 0.02};
    for (auto _ : state) {
        fftPadded32To1024(in.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

// One update as the console makes it after a knob step: the scene with the target at its new
// angle, then the lobes of the beam that serves it. Argument: the window off (0) or on (1).
void BM_MeasuresAfterKnobStep(benchmark::State& state) {
    Scene scene;
    scene.jammerDegrees = 35.0;
    scene.windowOn = state.range(0) != 0;
    const BeamSet computed = BeamSet().set();
    double target = 0.0;
    for (auto _ : state) {
        target = target >= 89.0 ? 0.0 : target + 1.0;
        scene.targetDegrees = target;
        const SceneReport report = analyseScene(scene, computed);
        const LobeMeasurements lobes =
            measureLobes(report.served.value_or(report.best), scene.windowOn);
        benchmark::DoNotOptimize(&lobes);
    }
}

// The lobes of all 16 beams, for one window state (callers may keep them: there are two).
void BM_MeasuresAllLobes(benchmark::State& state) {
    for (auto _ : state) {
        const auto all = measureAllLobes(state.range(0) != 0);
        benchmark::DoNotOptimize(&all);
    }
}

}  // namespace

// Every path this processor has: 0 one beam at a time, then SSE2, AVX2, AVX-512 as present.
void everyPath(benchmark::internal::Benchmark* b) {
    b->ArgName("lanes");
    for (std::size_t i = 0; i < availableBeamLanes().size(); ++i)
        b->Arg(static_cast<int64_t>(i));
}
BENCHMARK(BM_ManualCycle)->Apply(everyPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManualCycleFftw)
    ->Arg(static_cast<int64_t>(availableBeamLanes().size() - 1))
    ->ArgName("lanes")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManualCycleLiteral)->Arg(0)->ArgName("lanes")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanCycle)->Arg(3)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fft1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeamSpectrum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasuresAfterKnobStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasuresAllLobes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
