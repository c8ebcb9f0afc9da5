#include "tools/beamform/measurement_tables.h"

#include <cmath>
#include <stdexcept>

#include "engine/lobe_measurements.h"
#include "tools/beamform/csv_port.h"

namespace {

// A cell: empty for no value. A value a reader would take for a number it is not (nan, inf) is
// refused rather than printed.
void appendCell(std::string& line, std::optional<double> value, const std::string& row,
                const char* column) {
    line += ',';
    if (!value) return;
    char number[32];
    if (!std::isfinite(*value)) {
        throw std::runtime_error("a computation gave " + std::string(shortestText(*value, number)) +
                                 " as " + column + " of " + row + ", nothing printed");
    }
    line += shortestText(*value, number);
}

void appendReceiver(std::string& text, const std::string& name, const ReceiverReport& report,
                    std::string note) {
    std::string line = name;
    appendCell(line, report.sinrDb, name, "sinr_db");
    appendCell(line, report.targetResponseDb, name, "target_response_db");
    appendCell(line, report.jammerResponseDb, name, "jammer_response_db");
    if (report.targetLost) note = note.empty() ? "target lost" : note + "; target lost";
    text += line + ',' + note + '\n';
}

std::string beamName(int beam) {
    return "beam " + std::to_string(beam + 1);
}

}  // namespace

std::string lobeTable(bool windowOn, std::optional<int> beam) {
    std::string text =
        "beam,peak_deg,hpbw_deg,fnbw_deg,first_sidelobe_db,max_sidelobe_db,crossover_db,"
        "coherent_gain_db\n";
    const int first = beam.value_or(0);
    const int last = beam.value_or(kShownBeams - 1);
    for (int g = first; g <= last; ++g) {
        const LobeMeasurements m = measureLobes(g, windowOn);
        const std::string row = beamName(g);
        std::string line = std::to_string(g + 1);
        appendCell(line, m.peakDegrees, row, "peak_deg");
        appendCell(line, m.halfPowerWidthDegrees, row, "hpbw_deg");
        appendCell(line, m.firstNullWidthDegrees, row, "fnbw_deg");
        appendCell(line, m.firstSideLobeDb, row, "first_sidelobe_db");
        appendCell(line, m.highestSideLobeDb, row, "max_sidelobe_db");
        appendCell(line, m.crossoverDb, row, "crossover_db");
        appendCell(line, m.coherentGainDb, row, "coherent_gain_db");
        text += line + '\n';
    }
    return text;
}

std::string sceneTable(const SceneReport& report) {
    std::string text = "receiver,sinr_db,target_response_db,jammer_response_db,note\n";
    appendReceiver(text, "input", report.input, "one element");
    for (int g = 0; g < kShownBeams; ++g)
        appendReceiver(text, "beam" + std::to_string(g + 1),
                       report.beams[static_cast<std::size_t>(g)], {});
    if (report.served) {
        appendReceiver(text, "served", report.servedReport, beamName(*report.served));
    } else if (report.servedLost) {
        ReceiverReport lost;
        lost.targetLost = true;
        appendReceiver(text, "served", lost, {});
    } else {
        appendReceiver(text, "served", {}, "no beam computed");
    }
    const ReceiverReport& best = report.beams.at(static_cast<std::size_t>(report.best));
    // With every beam lost there is no best one to name.
    appendReceiver(text, "best", best, best.targetLost ? std::string() : beamName(report.best));
    // One direction for both: no weights can keep the one and reject the other, so MVDR is the
    // plain beam at the target and the jammer passes as the target does.
    appendReceiver(text, "mvdr", report.mvdr,
                   report.jammerOnTarget ? "jammer at the target's angle" : "");
    appendReceiver(text, "ideal", report.ideal, "no jammer");
    return text;
}
