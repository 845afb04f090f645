/*
 * Turns texts, numbers, times and colours into one another. Seconds count from TimeStart1970 in
 * both directions and in the DateTime form of IsInTime, so all of them must keep the same origin.
 * Decimal parts that do not parse become 0, whereas bad hexadecimal throws.
 */
#include "shell/tools/Conversions.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace PublicTools_Kelvast::ExtensionMethods {

using namespace engine;

namespace {

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::int64_t RoundedSeconds(TimeSpan span) {
    return static_cast<std::int64_t>(std::nearbyint(span.TotalSeconds()));
}

std::vector<int> Numbers(std::span<const std::string> parts) {
    std::vector<int> numbers;
    for (const std::string& part : parts)
        numbers.push_back(ParseInt(part).value_or(0));
    return numbers;
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string StrikeThrough(std::string_view text) {
    std::string struck;
    for (std::size_t i = 0; i < text.size(); ++i) {
        struck += text[i];
        // The stroke must follow the last byte of a character, or it would split the encoding. For
        // the bytes C3 A9 nothing is added after C3, because A9 continues it.
        if (i + 1 == text.size() || !ContinuesCharacter(text[i + 1]))
            struck += "\u0336";
    }
    return struck;
}

int HexTo10Hex(std::string_view text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    // Empty text, a 0x prefix, trailing characters and more than 32 bits all end here. Parsing is
    // unsigned, so "FFFFFFFF" is accepted and returns -1, which TenHexToHex turns back into the
    // same text.
    if (error != std::errc() || end != text.data() + text.size())
        throw Error("\"{}\" is not a hexadecimal number", text);
    return static_cast<int>(number);
}

std::string TenHexToHex(int number) {
    return Format("{:X}", static_cast<std::uint32_t>(number));
}

DateTime TimeStart1970() {
    const std::time_t epoch = 0;
    std::tm local{};
    localtime_r(&epoch, &local);
    // tm_year counts from 1900 and tm_mon from 0. Five hours behind UTC, the result is 19:00 on 31
    // December 1969.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime Second2DateTime(std::int64_t seconds) {
    return TimeStart1970().AddSeconds(static_cast<double>(seconds));
}

std::int64_t DateTime2Second(DateTime time) {
    return RoundedSeconds(time - TimeStart1970());
}

std::int64_t DateTime2Second_Now() {
    return DateTime2Second(Clock::Now());
}

bool IsInTime(TimeSpan span, std::int64_t startSeconds, std::int64_t endSeconds) {
    // Rounding comes before the comparison: with a start of 10, a span of 10.4 seconds becomes 10
    // and is outside, while 10.6 becomes 11 and passes the start.
    const std::int64_t seconds = RoundedSeconds(span);
    return startSeconds < seconds && seconds < endSeconds;
}

bool IsInTime(DateTime time, std::int64_t startSeconds, std::int64_t endSeconds) {
    return IsInTime(time - TimeStart1970(), startSeconds, endSeconds);
}

int AIsSmallerThanB(DateTime a, DateTime b) {
    if (a == b)
        return 0;
    return a < b ? 1 : 2;
}

DateTime Strings2DateTime(std::span<const std::string> parts) {
    if (parts.size() != 3 && parts.size() != 6)
        return {};
    std::vector<int> n = Numbers(parts);
    // Fills a missing time of day with zeros, so three parts mean midnight.
    n.resize(6);
    return {n[0], n[1], n[2], n[3], n[4], n[5]};
}

TimeSpan Strings2TimeSpan(std::span<const std::string> parts) {
    if (parts.size() != 3 && parts.size() != 4)
        return {};
    std::vector<int> n = Numbers(parts);
    // A leading zero for the days lets one formula serve both counts: "1", "30", "0" becomes 0, 1,
    // 30, 0 and gives 5400 seconds.
    if (n.size() == 3)
        n.insert(n.begin(), 0);
    return TimeSpan::FromSeconds(n[0] * 86400.0 + n[1] * 3600.0 + n[2] * 60.0 + n[3]);
}

// A missing key and a value that does not parse both give 0, so a caller cannot tell them from a
// stored 0.
int GetStoredInt(std::string_view key) {
    return ParseInt(Global<KeyValueStore>().Get(key).value_or("")).value_or(0);
}

Color StringToColor(std::string_view text) {
    if (text.size() != 6)
        return {0, 0, 0, 0};
    // "80" is 128, which gives 0.5; "FF" gives 255 / 256, just below 1.
    const auto channel = [&](std::size_t at) { return static_cast<float>(HexTo10Hex(text.substr(at, 2))) / 256; };
    return {channel(0), channel(2), channel(4), 1};
}

// Multiplying by 256 reverses StringToColor, so 0.5 gives "80" again. A channel of 1 would reach
// 256, or three digits, and is held at 255. Alpha is not written.
std::string ColorToString(Color color) {
    // Two digits a channel, whatever its value, or StringToColor could not read the text back.
    const auto channel = [](float value) { return std::clamp(static_cast<int>(value * 256), 0, 255); };
    return Format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace PublicTools_Kelvast::ExtensionMethods
