// The shared tools for plain values: texts, numbers, times and colours.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace PublicTools_Kelvast::ExtensionMethods {

// Every character followed by a combining long stroke.
std::string StrikeThrough(std::string_view text);
// Throws when the text is not hexadecimal.
int HexTo10Hex(std::string_view text);
std::string TenHexToHex(int number);

// The start of the Unix epoch in local time.
engine::DateTime TimeStart1970();
engine::DateTime Second2DateTime(std::int64_t seconds);
// Halves round to the even second.
std::int64_t DateTime2Second(engine::DateTime time);
std::int64_t DateTime2Second_Now();
inline engine::DateTime Int2RealTime(std::int64_t seconds) {
    return Second2DateTime(seconds);
}
inline std::int64_t RealTime2Int(engine::DateTime time) {
    return DateTime2Second(time);
}
inline std::int64_t GetServicerOpenTime() {
    return 0;
}
inline engine::DateTime GetServicerOpenDateTime() {
    return TimeStart1970();
}

// Strictly between the two.
bool IsInTime(engine::TimeSpan span, std::int64_t startSeconds, std::int64_t endSeconds);
bool IsInTime(engine::DateTime time, std::int64_t startSeconds, std::int64_t endSeconds);
inline bool IsInTime(engine::DateTime time, engine::DateTime start, engine::DateTime end) {
    return start < time && time < end;
}
inline bool CompairTwoTime(engine::DateTime a, engine::DateTime b) {
    return a < b;
}
// 0 when equal, 1 when a is earlier, else 2.
int AIsSmallerThanB(engine::DateTime a, engine::DateTime b);

// Year, month, day and optionally hour, minute, second; the earliest time for any other count. Throws on no such date.
engine::DateTime Strings2DateTime(std::span<const std::string> parts);
// Optionally days, then hours, minutes, seconds; zero for any other count.
engine::TimeSpan Strings2TimeSpan(std::span<const std::string> parts);

template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
constexpr bool And(T a, T b) {
    return (static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b)) > 0;
}
constexpr int GetUpTen(int a) {
    return a - a % 10 + 10;
}
constexpr int GetLowTen(int a) {
    return a / 10 * 10;
}

// From the engine's raw store; 0 for a missing key.
int GetStoredInt(std::string_view key);

// "RRGGBB", a channel being its value / 256. Any other length gives clear black.
engine::Color StringToColor(std::string_view text);
std::string ColorToString(engine::Color color);

} // namespace PublicTools_Kelvast::ExtensionMethods
