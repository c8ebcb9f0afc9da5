#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// How the tool and the console read an argument's text.

// The whole text as one number of type T; nothing for an empty text, trailing characters, a
// value out of T's range, or a non-finite decimal.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// An option as given: "--name=value" is the name and its value; anything else is itself with
// no value (the value, if any, is the next argument).
struct OptionText {
    std::string name;
    std::optional<std::string> inlineValue;
};

inline OptionText optionText(const std::string& argument) {
    const auto eq = argument.find('=');
    if (!argument.starts_with("--") || eq == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, eq), argument.substr(eq + 1)};
}

// What reading one argument gave.
struct SetupOption {
    // How many arguments it took: 0 when args[i] is no set-up option, 2 for "--target 30", 1 for
    // "--target=30" or "--window".
    std::size_t taken = 0;
    // One line naming the bad value, without the program's name; empty when it was good.
    std::string error;
};

// "on" and "off", as --markers=off, the stored settings and lessons write them.
inline std::optional<bool> switchNamed(std::string_view name) {
    if (name == "on") return true;
    if (name == "off") return false;
    return std::nullopt;
}

// An on-off option as given: alone it is on, --name=on|off says which; nothing for any other
// value (refused with notOnOrOff).
inline std::optional<bool> switchGiven(const OptionText& given) {
    return given.inlineValue ? switchNamed(*given.inlineValue) : std::optional<bool>(true);
}

// The refusal of any other value for an on-off option (--window=yes).
inline std::string notOnOrOff(const std::string& option, std::string_view value) {
    return "bad value '" + std::string(value) + "' for " + option + ": expected on or off";
}
