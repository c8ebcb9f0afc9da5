#include "io/teaching_view.h"

#include "io/argument_text.h"

namespace {

const char kHelp[] =
    "  --markers           mark the target's and the jammer's true directions on the charts\n"
    "                      (--markers=off: without them)\n"
    "  --degrees           a scale in degrees along the top of the beam and envelope charts\n"
    "                      (--degrees=off: without it)\n"
    "  --selection sector|nearest\n"
    "                      beams chosen by the knob's sector (default) or by the beam nearest\n"
    "                      the knob's direction\n";

}  // namespace

TeachingView TeachingChoice::over(TeachingView view) const {
    if (markers) view.markers = *markers;
    if (degrees) view.degrees = *degrees;
    if (selection) view.selection = *selection;
    return view;
}

TeachingView rememberedAfterChoice(TeachingView remembered, const TeachingView& before,
                                   const TeachingView& after) {
    if (after.isOriginal()) return after;
    if (after.markers != before.markers) remembered.markers = after.markers;
    if (after.degrees != before.degrees) remembered.degrees = after.degrees;
    if (after.selection != before.selection) remembered.selection = after.selection;
    return remembered;
}

const char* selectionName(BeamSelection selection) {
    return selection == BeamSelection::Nearest ? "nearest" : "sector";
}

std::optional<BeamSelection> selectionNamed(std::string_view name) {
    if (name == "sector") return BeamSelection::Sector;
    if (name == "nearest") return BeamSelection::Nearest;
    return std::nullopt;
}

std::optional<bool> switchNamed(std::string_view name) {
    if (name == "on") return true;
    if (name == "off") return false;
    return std::nullopt;
}

SetupOption takeTeachingOption(const std::vector<std::string>& args, std::size_t i,
                               TeachingChoice& choice) {
    const OptionText given = optionText(args[i]);
    const std::string& option = given.name;
    const std::optional<std::string>& inlineValue = given.inlineValue;
    if (option == "--markers" || option == "--degrees") {
        std::optional<bool>& field = option == "--markers" ? choice.markers : choice.degrees;
        field = inlineValue ? switchNamed(*inlineValue) : std::optional<bool>(true);
        if (!field)
            return {1, "bad value '" + *inlineValue + "' for " + option + ": expected on or off"};
        return {1, {}};
    }
    if (option == "--selection") {
        if (!inlineValue && i + 1 >= args.size()) return {1, "--selection needs a value"};
        const std::string& value = inlineValue ? *inlineValue : args[i + 1];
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
