/*
 * The engine's basic parts are checked here one by one: handles and events that outlive what they
 * refer to, parsing and printing of text, dates, and records read strictly from JSON. These tests
 * stand alone and need no application. The two at the end run in one, since they depend on its
 * globals, clock and frames, and on what a new launch resets.
 */
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Handles, StayDeadWhenTheirSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Handle<Tracked> handle = first.get();
    EXPECT_TRUE(handle);
    first.reset();
    // Made once the first is gone, so that it can take over the freed slot. The old handle must
    // not come alive with it, and using it throws instead of reaching the new object.
    const Tracked second;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->IsAlive(), Error);
}

// Second records its value negated, so one list shows both the order of calls and which method was
// called.
struct Listener : Tracked {
    void First(int value) { heard.push_back(value); }
    void Second(int value) { heard.push_back(-value); }
    std::vector<int> heard;
};

// Raise(1) calls Second, then First, as they were subscribed: -1, 1. Raise(2) finds only First
// left: 2. Raise(3) finds nobody.
TEST(Events, CallInOrderAndForgetOneMethodOrAWholeOwner) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Second);
    event.Subscribe(&listener, &Listener::First);
    event.Raise(1);
    event.Unsubscribe(&listener, &Listener::Second);
    event.Raise(2);
    event.Unsubscribe(&listener);
    event.Raise(3);
    EXPECT_THAT(listener.heard, ElementsAre(-1, 1, 2));
}

TEST(Events, SurviveListenersThatChangeOrDestroyThem) {
    auto event = std::make_unique<Event<>>();
    Tracked owner;
    auto doomed = std::make_unique<Tracked>();
    std::string calls;
    // While the event is being raised, the first listener adds another, destroys the owner of the
    // next and then the event itself. The raise still has to go on to "b", skip the dead owner,
    // and leave the one just added uncalled.
    event->Subscribe(&owner, [&] {
        calls += "a";
        event->Subscribe(&owner, [&] { calls += "late"; });
        doomed.reset();
        event.reset();
    });
    event->Subscribe(doomed.get(), [&] { calls += "dead"; });
    event->Subscribe(&owner, [&] { calls += "b"; });
    event->Raise();
    EXPECT_EQ(calls, "ab");
}

TEST(Texts, NumbersAreParsedWholeAndFormattedPlainly) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // 2147483648 is one more than an int32 holds; it is refused, not wrapped to a negative number.
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648", "1 2"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
    // D2 pads 7 to 07. A number without an argument, a name and stray braces are left as they
    // stand.
    EXPECT_EQ(FormatText("{1} {0:D2} {2} {x} }{", 7, "é"), "é 07 {2} {x} }{");
    EXPECT_EQ(FloatText(0.99f) + " " + FloatText(5) + " " + FloatText(1 / 3.0f), "0.99 5 0.3333333");
}

TEST(Texts, BytesThatAreNotTextAreWrittenAsEscapes) {
    using namespace std::string_literals;
    // Bytes that are no valid UTF-8, and control characters, come out as \x and two hex digits. A
    // backslash already in the text is not escaped. E0 80 AF is "/" spelled in three bytes, and ED
    // A0 80 is the surrogate D800. Where a character is cut short, only its own bytes are escaped,
    // and the whole one after it is kept. The literal with a zero byte needs its s suffix, or it
    // would end there.
    const struct {
        const char* what;
        std::string bytes;
        std::string printable;
    } cases[] = {
        {"plain text", R"(a "pear" \x41, 5% off {0})", R"(a "pear" \x41, 5% off {0})"},
        {"text in other scripts", "苹果 é Ж 🍐", "苹果 é Ж 🍐"},
        {"control characters", "a\0b\x1b[2J\t\n\x7f"s, R"(a\x00b\x1b[2J\x09\x0a\x7f)"},
        {"a control character beyond ASCII", "\xc2\x9b[0m", R"(\xc2\x9b[0m)"},
        {"a lone continuation byte", "\x80", R"(\x80)"},
        {"bytes that never start a character", "\xc0\xaf \xff", R"(\xc0\xaf \xff)"},
        {"a character cut short", "\xe8\x8b苹 \xe8\x8b", R"(\xe8\x8b苹 \xe8\x8b)"},
        {"a surrogate", "\xed\xa0\x80", R"(\xed\xa0\x80)"},
        {"beyond the last character", "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
        {"a character written too long", "\xe0\x80\xaf", R"(\xe0\x80\xaf)"},
    };
    for (const auto& [what, bytes, printable] : cases)
        EXPECT_EQ(Printable(bytes), printable) << what;
}

TEST(Dates, FollowTheCalendarAndStopAtItsEdges) {
    // Ticks are 100 ns each from the start of year 1: 719162 days of 864000000000 ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2026, 3, 1).DayOfWeek(), 0);
    // 2100 is no leap year, so 29 February becomes the 28th, and the hour is kept.
    EXPECT_EQ(DateTime(2000, 2, 29, 8).AddYears(100).ToString(), "2100-02-28 08:00:00");
    EXPECT_FALSE(DateTime::TryMake(2026, 2, 29));
    // 257 would pass for month 1 if it were narrowed to a byte before the check.
    EXPECT_FALSE(DateTime::TryMake(2026, 257, 1));
    EXPECT_EQ(DateTime(INT64_MAX).AddDays(1e30).Year(), 9999);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(TimeSpan::FromMinutes(50.0f).WholeSeconds(), 3000);
    // The fraction is dropped toward zero; rounding down would give -2.
    EXPECT_EQ(TimeSpan::FromSeconds(-1.9).WholeSeconds(), -1);
}

NAMED_ENUM(Fruit, Rotten = -1, Apple, Pear = 5, Plum);

// Only the fruits are required; a field that is absent keeps the value it has here, such as a
// weight of 3.
struct Basket {
    void Describe(Fields& f) {
        f.Required("fruits", fruits);
        f("tint", tint);
        f("weight", weight);
    }
    std::vector<Fruit> fruits;
    Color tint;
    int weight = 3;
};

TEST(Records, AreReadStrictly) {
    const auto read = [](std::string_view text) { return Document::Parse("b.json", text).Root().As<Basket>(); };
    // An enum is read by name or by number, and comments are allowed. Of the colour's pairs of
    // digits, the first, ff, becomes 1 and the others 0.
    const Basket basket = read(R"({"fruits": ["Plum", -1], /* red */ "tint": "#ff000000"})");
    EXPECT_THAT(basket.fruits, ElementsAre(Fruit::Plum, Fruit::Rotten));
    EXPECT_EQ(basket.tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(basket.weight, 3);

    // Each message names the file and the path to the fault. 2 lies in the gap between Apple (0)
    // and Pear (5); 4294967296 is 2^32, which 32 bits would wrap to 0. The 100,000 brackets must
    // end in an error, not in a stack overflow.
    const std::pair<std::string, const char*> faults[] = {
        {R"({})", "b.json: \"fruits\" is missing"},
        {R"({"fruits": ["Apple", 2]})", "b.json: fruits[1]: unknown value 2"},
        {R"({"fruits": [], "wieght": 1})", "b.json: wieght: unknown field"},
        {R"({"fruits": [], "weight": 4294967296})", "b.json: weight: expected a whole number"},
        {"{\n\"fruits\": [}", "b.json: parse error at line 2"},
        {std::string(100'000, '['), "b.json: nested too deeply"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { read(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
}

using Applications = EngineTest;

TEST_F(Applications, EachStartsFromTheSameSeedClockAndCleanGlobals) {
    const auto play = [] {
        StepSeconds(2);
        // The weight starts at 3, so a clean global prints 4; one kept from the launch before
        // would print 5.
        return Format("{} {} {}", Random::Range(0, 1'000'000), Clock::Now().ToString(), ++Global<Basket>().weight);
    };
    const std::string first = play();
    EXPECT_THAT(first, HasSubstr("2026-03-02 12:00:02 4"));
    Launch(HeadlessOptions());
    EXPECT_EQ(play(), first);
}

TEST_F(Applications, AClickWithinOneFrameIsPlayedBackOnePhaseAFrame) {
    // All of this arrives before a single frame runs. The move before the press belongs to no
    // touch, and the two moves after it merge into one, from x = 5 to 9: a delta of 4. The second
    // press waits until the first touch has ended.
    Input& input = Global<Input>();
    input.Move({1, 1});
    input.Press({5, 5});
    input.Move({6, 5});
    input.Move({9, 5});
    input.Release({9, 5});
    input.Press({0, 0});

    using enum TouchPhase;
    for (const TouchPhase phase : {Began, Moved, Ended, Began, Stationary}) {
        StepFrames();
        ASSERT_TRUE(input.CurrentTouch());
        EXPECT_EQ(input.CurrentTouch()->phase, phase);
        EXPECT_EQ(input.CurrentTouch()->delta, Vec2(phase == Moved ? 4 : 0, 0));
    }
    // The second touch is still held. Its cancel is seen for one frame, and the release after it
    // adds no phase of its own.
    input.Cancel();
    input.Release({0, 0});
    StepFrames();
    EXPECT_EQ(input.CurrentTouch()->phase, Canceled);
    StepFrames();
    EXPECT_TRUE(input.IsIdle());
}

} // namespace
} // namespace engine::test
