#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/console_setup.h"
#include "io/lesson.h"
#include "io/teaching_view.h"

// One invocation of the beamform tool, as parsed from its command line.
struct ToolRequest {
    enum class Command {
        Stream,       // manual|scan: every chart call as CSV, or --summary
        Table,        // table manual|scan: the levels, one row per bin
        Plot,         // plot CHART FILE: one chart as a picture
        Snapshot,     // snapshot FILE: the whole console as a picture
        Measure,      // measure: each beam's lobes, one row per beam
        Scene,        // scene: the receivers' SINR in a scene of target, jammer and noise
        LessonCheck,  // lesson check NAME|FILE...: each lesson's expectations
        LessonList,   // lesson list: the built-in lessons
        LessonShow,   // lesson show NAME: one built-in lesson's text
    };
    enum class PlotChart { Beams, Envelope, Polar };
    enum class PictureFormat { Png, Svg, Pdf };
    enum class PictureTheme { Dark, Light };
    enum class Language { French, English };

    Command command = Command::Stream;
    bool scan = false;                   // scan cycles (auto-adaptation ticks) instead of "calcul"
    std::optional<int> beam;             // Measure: --beam N as 0..15; unset, every beam
    ConsoleSetup setup;                  // knobs, sliders, check boxes; scene: --snr, --inr
    TeachingView view;                   // --selection; plot, snapshot: the others
    int cycles = 1;                      // --cycles K
    bool summary = false;                // Stream: --summary
    bool allBins = false;                // Table: --bins all instead of the charts' 32
    PlotChart chart = PlotChart::Beams;  // Plot
    std::string file;                    // Plot, Snapshot: taken byte for byte
    PictureFormat format = PictureFormat::Png;  // Plot, Snapshot: from the file's extension
    int width = 1600, height = 1000;            // Plot: --size WxH, pixels
    double scale = 1.0;                         // Snapshot: --scale F
    PictureTheme theme = PictureTheme::Dark;    // Plot, Snapshot: --theme
    Language language = Language::French;       // Plot, Snapshot: --lang
    std::vector<Lesson> lessons;                // LessonCheck: read whole, in order
    std::string lessonText;                     // LessonShow
};
