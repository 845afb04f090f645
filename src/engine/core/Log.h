#pragma once

#include "engine/core/Format.h"

#include <exception>
#include <functional>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The process's log, written to the terminal. An error means a fault in code or content: tests fail on it.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
    // The least level that reaches the terminal: warnings, until this is called.
    static void SetLevel(LogLevel level);
};

// While it lives, it gets every log line in place of the terminal. Captures nest, and the newest one wins.
class LogCapture {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Listener listener);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    friend class Log;
    Listener listener;
    LogCapture* outer;
};

// Runs a callback and logs what escapes it, so that one faulty callback doesn't end the frame.
template <class Callback>
void LogExceptions(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

} // namespace engine
