#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Formats with a pattern that is checked at compile time: `Format("{} of {:02}", a, b)`.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args) {
    return fmt::format(format, std::forward<Args>(args)...);
}

// Fills a pattern that comes from content. "{1}" is the second argument and "{0:D2}" pads a number with zeros to two
// digits. A translator's slip must not stop the game, so a brace that names no argument stays as it is.
std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FillPattern(pattern, std::vector<std::string>{fmt::format("{}", args)...});
}

// At most seven significant digits, no trailing zeros, and a point in every locale: "0.99", "5".
std::string FloatText(float value);

} // namespace engine
