// Engine speed: the engine's own transforms against the literal recursion and against FFTW.
// All three cycles compute the same levels; only the way the spectra are obtained differs.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <array>
#include <memory>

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

// The 1024-point beam spectra from FFTW (planned once, FFTW_MEASURE); the small inverse
// transforms stay the engine's.
class FftwTransforms : public TransformSet {
public:
    FftwTransforms()
        : in_(fftw_alloc_complex(1024)),
          out_(fftw_alloc_complex(1024)),
          plan_(fftw_plan_dft_1d(1024, in_, out_, FFTW_FORWARD, FFTW_MEASURE)) {
        for (int i = 0; i < 1024; ++i)
            in_[i][0] = in_[i][1] = 0.0;
    }
    ~FftwTransforms() override {
        fftw_destroy_plan(plan_);
        fftw_free(in_);
        fftw_free(out_);
    }
    void elementSamples(const Complex* column32, Complex* samples32) override {
        inverseFft(32, column32, samples32);
    }
    void beamSpectrum(const Complex* samples32, Complex* spectrum1024) override {
        for (int i = 0; i < 32; ++i) {
            in_[i][0] = samples32[i].re;
            in_[i][1] = samples32[i].im;
        }
        fftw_execute_dft(plan_, in_, reinterpret_cast<fftw_complex*>(spectrum1024));
    }

private:
    fftw_complex* in_;
    fftw_complex* out_;
    fftw_plan plan_;
};

void runManual(benchmark::State& state, TransformSet& transforms) {
    auto engine = std::make_unique<BeamformingEngine>(transforms);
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

BENCHMARK(BM_ManualCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManualCycleFftw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManualCycleLiteral)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanCycle)->Arg(3)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fft1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeamSpectrum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasuresAfterKnobStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasuresAllLobes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
