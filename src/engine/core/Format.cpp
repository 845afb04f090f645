/*
 * Fills patterns from left to right, one closing brace at a time. Each closing brace is paired
 * with the nearest opening brace before it, and what stands between them is looked up among the
 * arguments. Substituted text isn't scanned again, so braces inside an argument stay as they are.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

namespace engine {

namespace {

// `field` is what stands between the braces.
std::optional<std::string> Substitute(std::string_view field, std::span<const std::string> arguments) {
    const auto colon = field.find(':');
    const auto index = ParseInt(field.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;

    const std::string& argument = arguments[*index];
    const std::string_view style = colon == field.npos ? "" : field.substr(colon + 1);
    if (!style.starts_with('D') && !style.starts_with('d'))
        return argument;
    const auto digits = ParseInt(style.substr(1));
    const auto number = ParseLong(argument);
    if (!digits || *digits < 1 || !number)
        return argument;
    // The width counts the sign, so a negative number gets one more: -5 with D2 gives -05.
    return fmt::format("{:0{}}", *number, *digits + (*number < 0));
}

} // namespace

std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    while (true) {
        const auto close = pattern.find('}');
        if (close == pattern.npos)
            return result.append(pattern);
        const auto open = pattern.rfind('{', close);
        const auto value =
            open == pattern.npos ? std::nullopt : Substitute(pattern.substr(open + 1, close - open - 1), arguments);
        // Without a value, the text is copied up to and including the closing brace, so "{9}" with
        // two arguments stays "{9}".
        result.append(pattern.substr(0, value ? open : close + 1)).append(value.value_or(""));
        pattern.remove_prefix(close + 1);
    }
}

std::string FloatText(float value) {
    return fmt::format("{:.7G}", value);
}

} // namespace engine
