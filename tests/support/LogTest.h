#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <deque>

namespace engine::test {

// A test that fails on any logged error that it didn't expect.
class LogTest : public ::testing::Test {
protected:
    LogTest();
    ~LogTest() override;

    // Errors that contain this text are welcome from now on, and one at least must come before the test ends.
    void ExpectError(std::string text);
    // Whether a line of any level has contained this text.
    bool Logged(std::string_view text) const;
    // How many lines of any level have, as far back as they are kept.
    int TimesLogged(std::string_view text) const;
    // The lines of every level so far, the newest last, as far back as they are kept.
    const std::deque<std::string>& Lines() const { return recentLines; }
    // How many errors, expected or not, have been logged so far.
    int ErrorsLogged() const { return errorsLogged; }

private:
    struct Expectation {
        std::string text;
        bool met = false;
    };

    void OnLine(LogLevel level, std::string_view line);

    std::vector<Expectation> expectations;
    std::deque<std::string> recentLines;
    int unexpectedErrors = 0;
    int errorsLogged = 0;
    LogCapture capture;
};

} // namespace engine::test
