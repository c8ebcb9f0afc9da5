#include "tools/beamform/measurement_tables.h"

#include <cmath>
#include <stdexcept>

#include "engine/lobe_measurements.h"
#include "io/readouts.h"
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
    for (const SceneColumn& column : sceneColumns())
        appendCell(line, report.*column.value, name, column.name);
    if (report.targetLost) note = note.empty() ? "target lost" : note + "; target lost";
    text += line + ',' + note + '\n';
}

std::string beamName(int beam) {
    return "beam " + std::to_string(beam + 1);
}

// What each row's note says beside its numbers.
std::string sceneNote(const SceneReport& report, const std::string& row) {
    if (row == "input") return "one element";
    if (row == "served") {
        if (report.served) return beamName(*report.served);
        return report.servedLost ? std::string() : "no beam computed";
    }
    // With every beam lost there is no best one to name.
    if (row == "best")
        return report.beams.at(static_cast<std::size_t>(report.best)).targetLost
                   ? std::string()
                   : beamName(report.best);
    // One direction for both: no weights can keep the one and reject the other, so MVDR is the
    // plain beam at the target and the jammer passes as the target does.
    if (row == "mvdr") return report.jammerOnTarget ? "jammer at the target's angle" : "";
    if (row == "ideal") return "no jammer";
    return {};
}

}  // namespace

std::string lobeTable(bool windowOn, std::optional<int> beam) {
    std::string text = "beam";
    for (const LobeColumn& column : lobeColumns())
        text += std::string(",") + column.name;
    text += '\n';
    const int first = beam.value_or(0);
    const int last = beam.value_or(kShownBeams - 1);
    for (int g = first; g <= last; ++g) {
        const LobeMeasurements m = measureLobes(g, windowOn);
        const std::string row = beamName(g);
        std::string line = std::to_string(g + 1);
        for (const LobeColumn& column : lobeColumns())
            appendCell(line, column.value(m), row, column.name);
        text += line + '\n';
    }
    return text;
}

std::string sceneTable(const SceneReport& report) {
    std::string text = "receiver";
    for (const SceneColumn& column : sceneColumns())
        text += std::string(",") + column.name;
    text += ",note\n";
    for (int row = 0; row < kSceneRows; ++row) {
        const std::string name = sceneRowName(row);
        appendReceiver(text, name, sceneRowReport(report, row), sceneNote(report, name));
    }
    return text;
}
