/*
 * Maps the names a lesson uses for table cells onto Readout values and back, and fetches a cell's
 * number. Measure columns are plain function pointers made from LobeMeasurements members by the
 * measured template, while scene columns are member pointers into ReceiverReport. Scene rows are
 * numbered input 0, beams 1..16, then served, best, mvdr and ideal. Both sceneRowName and
 * sceneRowReport follow that numbering, and readoutNamed depends on it by generating each row's
 * name to match against.
 */
#include "io/readouts.h"

#include <iterator>

#include "io/argument_text.h"

namespace {

// Instantiated once per member, so that every column holds a function pointer of the one type
// LobeColumn needs.
template <auto Member>
std::optional<double> measured(const LobeMeasurements& m) {
    return m.*Member;
}

const LobeColumn kLobeColumns[] = {
    {"peak_deg", measured<&LobeMeasurements::peakDegrees>},
    {"hpbw_deg", measured<&LobeMeasurements::halfPowerWidthDegrees>},
    {"fnbw_deg", measured<&LobeMeasurements::firstNullWidthDegrees>},
    {"first_sidelobe_db", measured<&LobeMeasurements::firstSideLobeDb>},
    {"max_sidelobe_db", measured<&LobeMeasurements::highestSideLobeDb>},
    {"crossover_db", measured<&LobeMeasurements::crossoverDb>},
    {"coherent_gain_db", measured<&LobeMeasurements::coherentGainDb>},
};

const SceneColumn kSceneColumns[] = {
    {"sinr_db", &ReceiverReport::sinrDb},
    {"target_response_db", &ReceiverReport::targetResponseDb},
    {"jammer_response_db", &ReceiverReport::jammerResponseDb},
};

// The rows after input and the 16 beams.
const char* const kLastRows[] = {"served", "best", "mvdr", "ideal"};
constexpr int kFirstBeamRow = 1;
constexpr int kServedRow = kFirstBeamRow + kShownBeams;
// Keeps the header's row count in step: 1 input row, 16 beam rows and 4 last rows make 21.
static_assert(kServedRow + static_cast<int>(std::size(kLastRows)) == kSceneRows);

// "beam7" as 6; nothing for any other text, "beam07" and "beam+7" included.
std::optional<int> beamNamed(std::string_view name) {
    if (!name.starts_with("beam")) return std::nullopt;
    const std::string_view digits = name.substr(4);
    // The first digit must be 1 to 9, which turns away a leading zero or a sign before parsing; a
    // parsed 17 is then refused by the range check.
    if (digits.empty() || digits.front() < '1' || digits.front() > '9') return std::nullopt;
    const auto beam = wholeNumber<int>(digits);
    if (!beam || *beam > kShownBeams) return std::nullopt;
    return *beam - 1;
}

template <class Column>
std::optional<int> columnNamed(std::span<const Column> columns, std::string_view name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (name == columns[i].name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

std::span<const LobeColumn> lobeColumns() {
    return kLobeColumns;
}

std::span<const SceneColumn> sceneColumns() {
    return kSceneColumns;
}

std::string sceneRowName(int row) {
    if (row == 0) return "input";
    if (row < kServedRow) return "beam" + std::to_string(row - kFirstBeamRow + 1);
    return kLastRows[row - kServedRow];
}

ReceiverReport sceneRowReport(const SceneReport& report, int row) {
    if (row == 0) return report.input;
    if (row < kServedRow) return report.beams.at(static_cast<std::size_t>(row - kFirstBeamRow));
    switch (row - kServedRow) {
        // Without a served beam, the row is a default report that carries only servedLost, so its
        // cells read as that default gives them.
        case 0: {
            if (report.served) return report.servedReport;
            ReceiverReport none;
            none.targetLost = report.servedLost;
            return none;
        }
        case 1:
            return report.beams.at(static_cast<std::size_t>(report.best));
        case 2:
            return report.mvdr;
        default:
            return report.ideal;
    }
}

std::optional<Readout> readoutNamed(std::string_view name) {
    const auto firstDot = name.find('.');
    const auto lastDot = name.rfind('.');
    // At least two dots are needed. The table is before the first dot, the column after the last,
    // and the middle between them, so "scene.a.b.sinr_db" has middle "a.b" and matches no row.
    if (firstDot == std::string_view::npos || firstDot == lastDot) return std::nullopt;
    const std::string_view table = name.substr(0, firstDot);
    const std::string_view middle = name.substr(firstDot + 1, lastDot - firstDot - 1);
    const std::string_view column = name.substr(lastDot + 1);
    Readout readout;
    if (table == "measure") {
        const auto beam = beamNamed(middle);
        const auto c = columnNamed(lobeColumns(), column);
        if (!beam || !c) return std::nullopt;
        readout.table = Readout::Table::Measure;
        readout.beam = *beam;
        readout.column = *c;
        return readout;
    }
    if (table == "scene") {
        const auto c = columnNamed(sceneColumns(), column);
        if (!c) return std::nullopt;
        // Traced: "scene.mvdr.sinr_db" finds column 0, then matches row 19 (served is 17, best
        // 18).
        for (int row = 0; row < kSceneRows; ++row) {
            if (middle != sceneRowName(row)) continue;
            readout.table = Readout::Table::Scene;
            readout.row = row;
            readout.column = *c;
            return readout;
        }
    }
    return std::nullopt;
}

std::string readoutName(const Readout& readout) {
    if (readout.table == Readout::Table::Measure) {
        return "measure.beam" + std::to_string(readout.beam + 1) + '.' +
               lobeColumns()[static_cast<std::size_t>(readout.column)].name;
    }
    return "scene." + sceneRowName(readout.row) + '.' +
           sceneColumns()[static_cast<std::size_t>(readout.column)].name;
}

std::optional<double> readoutValue(const Readout& readout, bool windowOn,
                                   const SceneReport& report) {
    if (readout.table == Readout::Table::Measure) {
        // The measure branch measures the beam's lobes again with the window setting and does not
        // use report; the scene branch does not use windowOn.
        return lobeColumns()[static_cast<std::size_t>(readout.column)].value(
            measureLobes(readout.beam, windowOn));
    }
    return sceneRowReport(report, readout.row).*
           sceneColumns()[static_cast<std::size_t>(readout.column)].value;
}
