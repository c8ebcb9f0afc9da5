// What the beamform tool costs per cycle when it streams, and for a whole table: the engine's
// work plus the text, written through the checked output to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include "engine/beamforming_engine.h"
#include "io/text_output.h"
#include "tools/beamform/csv_port.h"
#include "tools/beamform/tool_run.h"

namespace {

// One manual cycle (state.range(0) == 0) or scan cycle of three beams, as CSV lines.
void BM_StreamCycle(benchmark::State& state) {
    const int sink = ::open("/dev/null", O_WRONLY);
    auto engine = std::make_unique<BeamformingEngine>();
    const OperatorSettings settings;
    {
        DescriptorOutput out(sink, "/dev/null");
        CsvPort csv(out);
        for (auto _ : state) {
            if (state.range(0) == 0) {
                engine->manualCycle(settings, csv);
            } else {
                engine->scanCycle(settings, csv);
            }
        }
        if (out.finish("tool_bench") != 0) state.SkipWithError("/dev/null refused a write");
    }
    ::close(sink);
}
BENCHMARK(BM_StreamCycle)->ArgName("scan")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// "beamform table manual": one cycle, then the 32 shown bins (0) or all 512 (1).
void BM_LevelTable(benchmark::State& state) {
    ToolRequest request;
    request.command = ToolRequest::Command::Table;
    request.allBins = state.range(0) == 1;
    for (auto _ : state) {
        StringOutput out;
        runRequest(request, out);
        benchmark::DoNotOptimize(out.text().data());
    }
}
BENCHMARK(BM_LevelTable)->ArgName("all_bins")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
