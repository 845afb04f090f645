#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small text operations. Texts are UTF-8; case and white space are those of ASCII.
namespace engine {

// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Bytes from outside, fit for a log line or a message: each byte of a control character (of ASCII, or U+0080 to U+009F)
// or of what is not well-formed UTF-8 is written as `\xhh`, in lower case. Text in any language stays as it is, and so
// does a backslash.
std::string Printable(std::string_view bytes);

// The parsers take the whole text, with an optional sign and surrounding white space, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace engine
