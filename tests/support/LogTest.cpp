/*
 * Receives the captured log lines, keeps the recent ones for searching, and turns an error that no
 * expectation matches into a test failure. Expectations are settled in the destructor, so errors
 * logged while a derived fixture shuts down still count.
 */
#include "support/LogTest.h"

#include <algorithm>

namespace engine::test {

namespace {
// A fault that repeats every frame would otherwise bury its own first report.
constexpr int ErrorsShown = 8;
constexpr std::size_t LinesKept = 10'000;
} // namespace

// `capture` is the last member, so the others exist before a line can arrive and until it is gone.
LogTest::LogTest() : capture([this](LogLevel level, std::string_view line) { OnLine(level, line); }) {}

LogTest::~LogTest() {
    for (const Expectation& expectation : expectations)
        EXPECT_TRUE(expectation.met) << "no error was logged with: " << expectation.text;
}

void LogTest::ExpectError(std::string text) {
    expectations.push_back({std::move(text)});
}

bool LogTest::Logged(std::string_view text) const {
    return TimesLogged(text) > 0;
}

int LogTest::TimesLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(recentLines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void LogTest::OnLine(LogLevel level, std::string_view line) {
    recentLines.emplace_back(line);
    if (recentLines.size() > LinesKept)
        recentLines.pop_front();
    if (level != LogLevel::Error)
        return;
    ++errorsLogged;

    bool expected = false;
    // One line can meet several expectations, so the loop doesn't stop at the first.
    for (Expectation& expectation : expectations)
        if (line.find(expectation.text) != line.npos)
            expected = expectation.met = true;
    if (!expected && ++unexpectedErrors <= ErrorsShown)
        ADD_FAILURE() << "unexpected error in the log: " << line;
}

} // namespace engine::test
