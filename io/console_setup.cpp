/*
 * Reads the console's set-up options one argument at a time into a ConsoleSetup, then turns it
 * into a Scene and knob selections. The checking helpers throw a Refusal carrying a one-line
 * message. takeSetupOption catches it into SetupOption::error, so one bad value stops only that
 * option. sceneOf and turnKnobs both read the finished setup, which the caller builds first.
 */
#include "io/console_setup.h"

#include "engine/jammer_scene.h"
#include "io/argument_text.h"

namespace {

// Returned unchanged by setupOptionsHelp; the amplitude, phase and knob ranges it names match the
// bounds passed by the checks below.
const char kHelp[] =
    "  --window            Hann window on (\"fenetre hanning\"; --window=off: off)\n"
    "  --analysis          interference analysis on (\"Analyse interférence\";\n"
    "                      --analysis=off: off)\n"
    "  --amplitude N=P     amplitude slider of beam N (1..16) at P (integer -100..0)\n"
    "  --phase N=P         phase slider of beam N (1..16) at P (integer 0..90, degrees)\n"
    "  --target DEG        target knob at DEG (0..90)\n"
    "  --jammer DEG        jammer knob at DEG (0..90)\n"
    "  --snr DB            the target's power per element over the noise's, dB (-50..80;\n"
    "                      default 0)\n"
    "  --inr DB            the jammer's power per element over the noise's, dB (-50..80;\n"
    "                      default 30)\n";

// A refused value: carries the one-line message up to takeSetupOption.
struct Refusal {
    // One line naming the option and the bad value, without the program's name.
    std::string message;
};

// Both bounds are inclusive. Text with trailing characters, such as "12abc", fails in wholeNumber.
// Values outside lo..hi are refused before the narrowing cast.
int integerIn(std::string_view text, long long lo, long long hi, const std::string& refusal) {
    const auto value = wholeNumber<long long>(text);
    if (!value || *value < lo || *value > hi) throw Refusal{refusal};
    return static_cast<int>(*value);
}

// --amplitude N=P / --phase N=P: stores P for beam N-1.
void setSlider(std::array<int, kShownBeams>& positions, const std::string& option,
               const std::string& value, int lo, int hi, const char* quantity) {
    // Splits at the first '='. "--amplitude=3=-40" reaches here as "3=-40", because optionText
    // also splits at the first '=', and so gives beam "3" and position "-40".
    const auto eq = value.find('=');
    if (eq == std::string::npos) {
        throw Refusal{"bad value '" + value + "' for " + option + ": expected N=P"};
    }
    const std::string n = value.substr(0, eq);
    const std::string p = value.substr(eq + 1);
    // Beam numbers are 1-based on the command line and stored 0-based; a bad beam is refused
    // before anything is stored.
    const int beam = integerIn(
        n, 1, kShownBeams,
        "bad beam number '" + n + "' in " + option + " " + value + ": expected an integer 1..16");
    positions[static_cast<std::size_t>(beam - 1)] =
        integerIn(p, lo, hi,
                  std::string("bad ") + quantity + " '" + p + "' in " + option + " " + value +
                      ": expected an integer " + std::to_string(lo) + ".." + std::to_string(hi));
}

double knobPosition(const std::string& option, const std::string& value) {
    // Decimals are accepted, 0 and 90 included; non-finite text is already refused by wholeNumber.
    const auto v = wholeNumber<double>(value);
    if (!v || *v < 0.0 || *v > 90.0) {
        throw Refusal{"bad knob position '" + value + "' for " + option +
                      ": expected degrees from 0 to 90"};
    }
    return *v;
}

double powerRatioDb(const std::string& option, const std::string& value) {
    const auto v = wholeNumber<double>(value);
    // The message truncates the bounds to whole dB.
    if (!v || *v < kSceneLowestDb || *v > kSceneHighestDb) {
        throw Refusal{"bad power ratio '" + value + "' for " + option + ": expected dB from " +
                      std::to_string(static_cast<int>(kSceneLowestDb)) + " to " +
                      std::to_string(static_cast<int>(kSceneHighestDb))};
    }
    return *v;
}

}  // namespace

Scene sceneOf(const ConsoleSetup& setup) {
    Scene scene;
    // An absent knob reads as 0 degrees; absent power ratios keep the Scene's own defaults.
    scene.targetDegrees = setup.target.value_or(0.0);
    scene.jammerDegrees = setup.jammer.value_or(0.0);
    scene.snrDb = setup.snrDb.value_or(scene.snrDb);
    scene.inrDb = setup.inrDb.value_or(scene.inrDb);
    scene.windowOn = setup.settings.windowOn;
    return scene;
}

void turnKnobs(const ConsoleSetup& setup, BeamSelection selection, BeamformingEngine& engine,
               LampRow& lamps) {
    // Only the knobs given are turned, the target before the jammer.
    if (setup.target) selectTarget(selection, engine, *setup.target, lamps);
    if (setup.jammer) selectJammer(selection, engine, *setup.jammer, lamps);
}

SetupOption takeSetupOption(const std::vector<std::string>& args, std::size_t i,
                            ConsoleSetup& setup) {
    const OptionText given = optionText(args[i]);
    const std::string& option = given.name;
    const std::optional<std::string>& inlineValue = given.inlineValue;
    // Starts at 1 for "--name=value" and 2 for a value in the next argument; on-off options set 1
    // themselves because they never take the next argument.
    SetupOption result{inlineValue ? 1u : 2u, {}};
    const auto value = [&]() -> std::string {
        if (inlineValue) return *inlineValue;
        // A trailing option with no value left is refused through the same catch as a bad value.
        if (i + 1 >= args.size()) throw Refusal{option + " needs a value"};
        return args[i + 1];
    };
    // --window alone, or --window=on|off: a lesson's "window = off" says the second.
    const auto onOrOff = [&]() {
        result.taken = 1;
        if (const std::optional<bool> on = switchGiven(given)) return *on;
        // Reached only with an inline value, since a bare on-off option is on, so the dereference
        // has a value.
        throw Refusal{notOnOrOff(option, *inlineValue)};
    };
    try {
        if (option == "--window") {
            setup.settings.windowOn = onOrOff();
        } else if (option == "--analysis") {
            setup.settings.interferenceAnalysis = onOrOff();
        } else if (option == "--amplitude") {
            setSlider(setup.settings.amplitudePosition, option, value(), -100, 0, "amplitude");
        } else if (option == "--phase") {
            setSlider(setup.settings.phasePosition, option, value(), 0, 90, "phase");
        } else if (option == "--target") {
            setup.target = knobPosition(option, value());
        } else if (option == "--jammer") {
            setup.jammer = knobPosition(option, value());
        } else if (option == "--snr") {
            setup.snrDb = powerRatioDb(option, value());
        } else if (option == "--inr") {
            setup.inrDb = powerRatioDb(option, value());
        } else {
            // Not a set-up option: taken 0 and no error, with setup untouched, so the caller can
            // try other readers.
            return {};
        }
    } catch (const Refusal& refusal) {
        // Each checker throws before assigning, so a refused option leaves its field as it was.
        result.error = refusal.message;
    }
    return result;
}

const char* setupOptionsHelp() {
    return kHelp;
}
