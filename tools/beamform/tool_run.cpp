#include "beamform/tool_run.h"

#include <memory>

#include "beamform/csv_port.h"
#include "beamform/summary.h"
#include "engine/beamforming_engine.h"
#include "sector_selection.h"

namespace {

// Summaries look only at the engine's state after the last cycle.
struct DiscardingPort : ChartPort {
    void clearChannel(Chart, int) override {}
    void addPoint(Chart, int, double, double) override {}
};

}  // namespace

std::string runRequest(const ToolRequest& request) {
    auto engine = std::make_unique<BeamformingEngine>();
    NoLamps lamps;  // the tool has no lamps to light
    if (request.target) selectTarget(*engine, *request.target, lamps);
    if (request.jammer) selectJammer(*engine, *request.jammer, lamps);

    CsvPort csv;
    DiscardingPort discard;
    ChartPort& port = request.summary ? static_cast<ChartPort&>(discard) : csv;
    const bool scan = request.mode == ToolRequest::Mode::Scan;
    for (int cycle = 0; cycle < request.cycles; ++cycle) {
        if (scan) {
            engine->scanCycle(request.settings, port);
        } else {
            engine->manualCycle(request.settings, port);
        }
    }
    if (!request.summary) return csv.text();
    return scan ? summarize(*engine, "scan", engine->active.first, engine->active.last)
                : summarize(*engine, "manual", 0, kShownBeams - 1);
}
