#include "tools/beamform/tool_run.h"

#include <memory>

#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"
#include "engine/jammer_scene.h"
#include "io/text_output.h"
#include "tools/beamform/csv_port.h"
#include "tools/beamform/level_table.h"
#include "tools/beamform/measurement_tables.h"
#include "tools/beamform/summary.h"

namespace {

// Summaries and tables look only at the engine's state after the last cycle.
struct DiscardingPort : ChartPort {
    void clearChannel(Chart, int) override {}
    void addPoint(Chart, int, double, double) override {}
};

// The knobs stand at 0 until turned; the powers are the scene's own until given.
Scene sceneOf(const ToolRequest& request) {
    Scene scene;
    scene.targetDegrees = request.setup.target.value_or(0.0);
    scene.jammerDegrees = request.setup.jammer.value_or(0.0);
    scene.snrDb = request.setup.snrDb.value_or(scene.snrDb);
    scene.inrDb = request.setup.inrDb.value_or(scene.inrDb);
    scene.windowOn = request.setup.settings.windowOn;
    return scene;
}

}  // namespace

void runRequest(const ToolRequest& request, TextOutput& out) {
    if (request.command == ToolRequest::Command::Measure) {
        out.write(lobeTable(request.setup.settings.windowOn, request.beam));
        return;
    }
    auto engine = std::make_unique<BeamformingEngine>();
    NoLamps lamps;  // the tool has no lamps to light
    const BeamSelection selection = request.view.selection;
    if (request.setup.target) selectTarget(selection, *engine, *request.setup.target, lamps);
    if (request.setup.jammer) selectJammer(selection, *engine, *request.setup.jammer, lamps);

    const bool streaming = request.command == ToolRequest::Command::Stream && !request.summary;
    DiscardingPort discard;
    std::unique_ptr<CsvPort> csv = streaming ? std::make_unique<CsvPort>(out) : nullptr;
    ChartPort& port = csv ? static_cast<ChartPort&>(*csv) : discard;
    for (int cycle = 0; cycle < request.cycles && !out.failed(); ++cycle) {
        if (request.scan) {
            engine->scanCycle(request.setup.settings, port);
        } else {
            engine->manualCycle(request.setup.settings, port);
        }
    }
    if (streaming || out.failed()) return;
    if (request.command == ToolRequest::Command::Scene) {
        const Scene scene = sceneOf(request);
        out.write(sceneTable(analyseScene(scene, engine->lastCycleBeams())));
        return;
    }

    const int first = request.scan ? engine->active.first : 0;
    const int last = request.scan ? engine->active.last : kShownBeams - 1;
    if (request.command == ToolRequest::Command::Table) {
        writeLevelTable(*engine, first, last, request.allBins, out);
    } else {
        out.write(summarize(*engine, request.scan ? "scan" : "manual", first, last));
    }
}
