/*
 * Sends each log line either to the newest living capture or, when there is none, to a coloured
 * stderr logger made on first use. Captures form a linked stack through `outer`, guarded by one
 * mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Recursive because a listener runs with the lock held, and may itself open a capture or log on
// the same thread.
std::recursive_mutex captureMutex;
LogCapture* newestCapture = nullptr;

spdlog::logger& Terminal() {
    static spdlog::logger logger = [] {
        // A fault that comes back in every frame must not scroll its cause out of sight.
        const auto withoutRepeats = std::make_shared<spdlog::sinks::dup_filter_sink_mt>(std::chrono::seconds(10));
        withoutRepeats->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        spdlog::logger made("", withoutRepeats);
        made.set_pattern("%^%l%$: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

spdlog::level::level_enum TerminalLevel(LogLevel level) {
    // Indexed by the value of `LogLevel`, so the order must match that enum: Warning is 2 and
    // gives `warn`.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(captureMutex);
    if (newestCapture)
        newestCapture->listener(level, message);
    else
        Terminal().log(TerminalLevel(level), message);
}

void Log::SetLevel(LogLevel level) {
    Terminal().set_level(TerminalLevel(level));
}

LogCapture::LogCapture(Listener listener) : listener(std::move(listener)) {
    const std::scoped_lock lock(captureMutex);
    outer = std::exchange(newestCapture, this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(captureMutex);
    // Restores the capture below, which is right only if captures end in the reverse order of
    // their creation.
    newestCapture = outer;
}

} // namespace engine
