#include "console/console_scale.h"

#include <charconv>
#include <cstdlib>

#include "io/argument_text.h"
#include "io/printable_text.h"

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

}  // namespace

std::optional<double> consoleScale(std::string_view text) {
    const std::optional<double> value = wholeNumber<double>(text);
    if (!value || *value < kSmallestConsoleScale || *value > kLargestConsoleScale)
        return std::nullopt;
    return value;
}

std::string settleScaleFactor(std::optional<double> zoom) {
    if (zoom) {
        char text[32] = {};
        const auto written = std::to_chars(text, text + sizeof text - 1, *zoom);
        *written.ptr = '\0';
        setenv(kScaleVariable, text, 1);
        return {};
    }
    const char* inherited = std::getenv(kScaleVariable);
    // Set but empty is how a shell script unsets it; Qt reads it so too.
    if (inherited == nullptr || *inherited == '\0' || consoleScale(inherited)) return {};
    const std::string line = "beamformer: QT_SCALE_FACTOR '" + printable(inherited) +
                             "' ignored: the console is drawn 1 to 3 times larger; it starts at 1";
    unsetenv(kScaleVariable);
    return line;
}
