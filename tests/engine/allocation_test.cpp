// A cycle must not touch the heap: count every operator new while cycles run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/beamforming_engine.h"
#include "engine/jammer_scene.h"
#include "engine/lobe_measurements.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined: seen at a call site, the free() beside a plain new draws a false
// -Wmismatched-new-delete from g++ in the sanitizer build.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Counts what it is told without storing it, so that it does not allocate either.
struct CountingPort : ChartPort {
    long clears = 0, points = 0;
    void clearChannel(Chart, int) override { ++clears; }
    void addPoint(Chart, int, double, double) override { ++points; }
};

TEST(Allocation, CyclesMakeNoHeapAllocation) {
    auto engine = std::make_unique<BeamformingEngine>();
    OperatorSettings settings;
    settings.windowOn = true;
    CountingPort port;
    // Everything a cycle uses is made with the engine or committed: the first cycle allocates
    // nothing either.
    const long before = allocations;
    engine->manualCycle(settings, port);
    engine->manualCycle(settings, port);
    engine->scanCycle(settings, port);
    settings.interferenceAnalysis = true;
    engine->scanCycle(settings, port);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(port.points, 2 * (64 + 16 * 32 + 32) + (32 + 3 * 32 + 32) + (32 + 16 * 32 + 32));
}

// What the console works out after each knob step, live: no heap either.
TEST(Allocation, MeasuresAfterAKnobStepMakeNoHeapAllocation) {
    Scene scene;
    scene.targetDegrees = 30;
    scene.jammerDegrees = 35;
    analyseScene(scene, BeamSet().set());  // first use makes what the model keeps, once
    const long before = allocations;
    for (const bool window : {false, true}) {
        scene.windowOn = window;
        const SceneReport report = analyseScene(scene, BeamSet().set());
        const LobeMeasurements lobes = measureLobes(report.best, window);
        EXPECT_TRUE(lobes.halfPowerWidthDegrees.has_value());
        adaptivePatternDb(scene);
    }
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
