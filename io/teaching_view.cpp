/*
 * Ties each on-off teaching addition to its option name, its TeachingView field and its
 * TeachingChoice field in one table, kSwitches. Every merge, comparison and option parse loops
 * over that table, so the six switches are treated alike, and the selection, which is not a bool,
 * is handled beside them. A choice's fields are optional: over applies a choice to a view,
 * laidOver merges two choices with the caller winning, awayFromOriginal turns a view back into the
 * choice that yields it, and takeTeachingOption fills a choice from command-line arguments.
 */
#include "io/teaching_view.h"

#include <algorithm>
#include <iterator>

#include "io/argument_text.h"

namespace {

const char kHelp[] =
    "  --markers           mark the target's and the jammer's true directions on the charts\n"
    "                      (--markers=off: without them)\n"
    "  --degrees           a scale in degrees along the top of the beam and envelope charts\n"
    "                      (--degrees=off: without it)\n"
    "  --selection sector|nearest\n"
    "                      beams chosen by the knob's sector (default) or by the beam nearest\n"
    "                      the knob's direction\n"
    "  --full              whole curves: every bin 0..511 of each beam, of the envelope and of\n"
    "                      the polar trace, and the -60 dB floor drawn (--full=off: without)\n"
    "  --polar-grid        the polar chart round, with rings and spokes every 10 degrees\n"
    "                      (--polar-grid=off: without)\n"
    "  --measurements      the measurements window beside the console: beam widths, side\n"
    "                      lobes, the jammer's leakage and the receivers' SINR, live\n"
    "                      (--measurements=off: without)\n"
    "  --mvdr              the adaptive (MVDR) beam's pattern over the beam chart, dashed,\n"
    "                      0 dB towards the target (--mvdr=off: without)\n";

// The order here is the order lesson text writes the switches in, and the order every loop meets
// them.
const TeachingSwitch kSwitches[] = {
    {"markers", &TeachingView::markers, &TeachingChoice::markers},
    {"degrees", &TeachingView::degrees, &TeachingChoice::degrees},
    {"full", &TeachingView::wholeCurves, &TeachingChoice::wholeCurves},
    {"polar-grid", &TeachingView::polarGrid, &TeachingChoice::polarGrid},
    {"measurements", &TeachingView::measurements, &TeachingChoice::measurements},
    {"mvdr", &TeachingView::adaptivePattern, &TeachingChoice::adaptivePattern},
};

}  // namespace

TeachingView TeachingChoice::over(TeachingView view) const {
    for (const TeachingSwitch& item : kSwitches)
        if (this->*item.chosen) view.*item.shown = *(this->*item.chosen);
    if (selection) view.selection = *selection;
    return view;
}

TeachingChoice TeachingChoice::laidOver(TeachingChoice choice) const {
    for (const TeachingSwitch& item : kSwitches)
        if (this->*item.chosen) choice.*item.chosen = this->*item.chosen;
    if (selection) choice.selection = selection;
    return choice;
}

TeachingChoice TeachingChoice::awayFromOriginal(const TeachingView& view) {
    const TeachingView original;
    TeachingChoice choice;
    for (const TeachingSwitch& item : kSwitches)
        if (view.*item.shown != original.*item.shown) choice.*item.chosen = view.*item.shown;
    if (view.selection != original.selection) choice.selection = view.selection;
    return choice;
}

TeachingView rememberedAfterChoice(TeachingView remembered, const TeachingView& before,
                                   const TeachingView& after, bool originalView) {
    if (originalView) return TeachingView{};
    for (const TeachingSwitch& item : kSwitches)
        if (after.*item.shown != before.*item.shown) remembered.*item.shown = after.*item.shown;
    if (after.selection != before.selection) remembered.selection = after.selection;
    return remembered;
}

bool TeachingChoice::chartItemsChosen() const {
    // Every switch is an item of what the console shows; the selection is the knobs'.
    return std::any_of(
        std::begin(kSwitches), std::end(kSwitches),
        [this](const TeachingSwitch& item) { return (this->*item.chosen).has_value(); });
}

std::span<const TeachingSwitch> teachingSwitches() {
    return kSwitches;
}

const char* selectionName(BeamSelection selection) {
    return selection == BeamSelection::Nearest ? "nearest" : "sector";
}

std::optional<BeamSelection> selectionNamed(std::string_view name) {
    if (name == "sector") return BeamSelection::Sector;
    if (name == "nearest") return BeamSelection::Nearest;
    return std::nullopt;
}

SetupOption takeTeachingOption(const std::vector<std::string>& args, std::size_t i,
                               TeachingChoice& choice) {
    const OptionText given = optionText(args[i]);
    const std::string& option = given.name;
    const std::optional<std::string>& inlineValue = given.inlineValue;
    for (const TeachingSwitch& item : kSwitches) {
        if (option != "--" + std::string(item.name)) continue;
        std::optional<bool>& field = choice.*item.chosen;
        field = switchGiven(given);
        // A switch value that cannot be read leaves the field empty and reports the error, still
        // taking the one argument.
        if (!field) return {1, notOnOrOff(option, *inlineValue)};
        return {1, {}};
    }
    if (option == "--selection") {
        if (!inlineValue && i + 1 >= args.size()) return {1, "--selection needs a value"};
        const std::string& value = inlineValue ? *inlineValue : args[i + 1];
        // A value given with = takes one argument and a separate value takes two:
        // "--selection=nearest" gives 1, while "--selection" "nearest" gives 2, even when the
        // value is refused.
        const std::size_t taken = inlineValue ? 1 : 2;
        choice.selection = selectionNamed(value);
        if (!choice.selection) {
            return {taken, "bad value '" + value + "' for --selection: expected sector or nearest"};
        }
        return {taken, {}};
    }
    return {};
}

const char* teachingOptionsHelp() {
    return kHelp;
}
