#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/jammer_scene.h"
#include "engine/lobe_measurements.h"

// The numbers beamform measure and beamform scene print, by the names their tables give them, so
// that a lesson's expectation names a number as a reader of those tables would:
// measure.beamN.COLUMN (N 1..16) and scene.ROW.COLUMN.

// A column of measure: its name in the header and the measurement it prints (empty: an empty
// cell).
struct LobeColumn {
    const char* name;
    std::optional<double> (*value)(const LobeMeasurements&);
};
// peak_deg, hpbw_deg, fnbw_deg, first_sidelobe_db, max_sidelobe_db, crossover_db,
// coherent_gain_db, in the table's order.
std::span<const LobeColumn> lobeColumns();

// A column of scene: its name in the header and the receiver's number it prints.
struct SceneColumn {
    const char* name;
    std::optional<double> ReceiverReport::*value;
};
// sinr_db, target_response_db, jammer_response_db, in the table's order.
std::span<const SceneColumn> sceneColumns();

// The rows of scene, in the table's order: input, beam1..beam16, served, best, mvdr, ideal.
inline constexpr int kSceneRows = 21;
std::string sceneRowName(int row);
// What the row prints: the served row without a served beam is empty (no beam computed) or
// lost (servedLost); the best row is the best beam's.
ReceiverReport sceneRowReport(const SceneReport& report, int row);

// One number of those tables.
struct Readout {
    enum class Table { Measure, Scene };
    Table table = Table::Measure;
    int beam = 0;    // Measure: the shown beam, 0..15
    int row = 0;     // Scene: 0..kSceneRows-1
    int column = 0;  // into lobeColumns() or sceneColumns()

    bool operator==(const Readout&) const = default;
};

// "measure.beam9.hpbw_deg", "scene.mvdr.sinr_db"; nothing for any other text.
std::optional<Readout> readoutNamed(std::string_view name);
std::string readoutName(const Readout& readout);

// What the tables would print in the readout's cell after the cycles that gave report: measure
// reads the beam's lobes with the window as windowOn says; scene reads report. Empty: an empty
// cell.
std::optional<double> readoutValue(const Readout& readout, bool windowOn,
                                   const SceneReport& report);
