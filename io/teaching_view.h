#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/beam_choice.h"
#include "io/console_setup.h"

// What the console shows beside its design to teach what the design leaves out. Each addition
// has one name: the tool's option, the console's stored setting and a lesson's key. With every
// addition off the console is its design, pixel for pixel.
struct TeachingView {
    bool markers = false;                             // --markers: the target and the jammer
    bool degrees = false;                             // --degrees: a scale in degrees on top
    BeamSelection selection = BeamSelection::Sector;  // --selection sector|nearest
    bool wholeCurves = false;                         // --full: every bin, the floor drawn
    bool polarGrid = false;                           // --polar-grid: round, rings and spokes
    bool measurements = false;     // --measurements: the lobes' and the scene's numbers, live
    bool adaptivePattern = false;  // --mvdr: the adaptive beam's pattern over the beams

    bool isOriginal() const { return *this == TeachingView{}; }
    bool operator==(const TeachingView&) const = default;
};

// What a command line said of the view: only what it names changes the view it is laid over
// (the defaults in the tool, the stored settings in the console).
struct TeachingChoice {
    std::optional<bool> markers;
    std::optional<bool> degrees;
    std::optional<BeamSelection> selection;
    std::optional<bool> wholeCurves;
    std::optional<bool> polarGrid;
    std::optional<bool> measurements;
    std::optional<bool> adaptivePattern;

    TeachingView over(TeachingView view) const;
    // Laid over another choice (a lesson's under a command line's): what this one names wins.
    TeachingChoice laidOver(TeachingChoice choice) const;
    // The choice that turns the design's view into `view`: every item `view` shows otherwise.
    static TeachingChoice awayFromOriginal(const TeachingView& view);
    // Whether it names an item only pictures of the console can show (every switch: the charts'
    // items and the measurements window).
    bool chartItemsChosen() const;
    bool operator==(const TeachingChoice&) const = default;
};

// What to remember after the operator changed the shown view from `before` to `after`: the
// remembered view with the items that changed taken from `after`, so that what a command line
// or a lesson set for one run is not remembered by a click on another item, nor a remembered
// item the run hides forgotten by one; the original view whole when the operator chose it
// ("Vue d'origine": originalView), not merely unticked the last item shown.
TeachingView rememberedAfterChoice(TeachingView remembered, const TeachingView& before,
                                   const TeachingView& after, bool originalView);

// An addition that is on or off: its one name (the option is "--" and the name, the stored
// setting "display/" and the name), where a view and a choice keep it.
struct TeachingSwitch {
    const char* name;
    bool TeachingView::*shown;
    std::optional<bool> TeachingChoice::*chosen;
};
std::span<const TeachingSwitch> teachingSwitches();

// The names of the selections, as options, settings and lessons write them.
const char* selectionName(BeamSelection selection);
std::optional<BeamSelection> selectionNamed(std::string_view name);

// Reads args[i] (and its value) into choice when it is one of the view's options: a switch
// (--markers, --degrees, --full, --polar-grid, --measurements, --mvdr), alone or as
// --markers=on|off; --selection sector|nearest.
SetupOption takeTeachingOption(const std::vector<std::string>& args, std::size_t i,
                               TeachingChoice& choice);

// The view's options' lines in a usage text.
const char* teachingOptionsHelp();
