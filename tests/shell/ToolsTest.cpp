// The shared tools, the countdowns, the pop-up chain and the sample accounts: all that needs no running game.
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "shell/account/AccountService.h"
#include "shell/flow/FlowProcessService.h"
#include "shell/time/CountdownService.h"
#include "shell/time/TimeUtil.h"
#include "shell/tools/Conversions.h"
#include "shell/tools/EventCenterSimple.h"
#include "shell/tools/ExtensionMethods.h"
#include "shell/tools/QuickSort.h"
#include "shell/tools/SingletonMgr.h"
#include "shell/ui/ButtonDisabler.h"
#include "shell/ui/Girl.h"
#include "shell/ui/UIScaleAdapter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using namespace engine::test;
using namespace PublicTools_Kelvast;
using namespace PublicTools_Kelvast::ExtensionMethods;
using ::testing::ElementsAre;
using ShellTools = EngineTest;

TEST_F(ShellTools, CountdownTexts) {
    constexpr int hour = 3600;
    // One row shows all three forms: 25 hours and 61 seconds is 01:01:01 on the clock, which drops
    // whole days, and 01d01h in the others. The form for lives leaves the hours out below one hour
    // and changes to days only above 24 hours, so exactly 24 hours is still 24:00:00. Negative
    // times show as zero.
    const struct {
        std::int64_t seconds;
        const char *clock, *days, *lives;
    } cases[] = {{-5, "00:00:00", "00:00:00", "00:00"},
                 {59, "00:00:59", "00:00:59", "00:59"},
                 {hour, "01:00:00", "01:00:00", "01:00:00"},
                 {24 * hour, "00:00:00", "01d00h", "24:00:00"},
                 {25 * hour + 61, "01:01:01", "01d01h", "01d01h"},
                 {240 * hour, "00:00:00", "10d00h", "10d00h"}};
    for (const auto& [seconds, clock, days, lives] : cases) {
        EXPECT_EQ(TimeUtil::GetTimeFormat(seconds), clock);
        EXPECT_EQ(TimeUtil::GetTimeFormat2(seconds), days);
        EXPECT_EQ(TimeUtil::GetLifeTimeFormat(seconds), lives);
    }
    Clock::Set({2026, 3, 2, 23, 59, 59});
    EXPECT_EQ(TimeUtil::GetRemmainTimeOfDay(), 1);
    // The span from the default date is counted in seconds and is far beyond what 32 bits can
    // hold.
    EXPECT_GT(TimeUtil::ComputeDeltaTime(Clock::Now(), DateTime()), 60'000'000'000);
}

TEST_F(ShellTools, ACountdownTicksOnlyOnceRunAndMayStartAnotherAsItCompletes) {
    CountdownService service;
    const Tracked owner;
    std::vector<std::string> log;
    // Its end has already come, but Run is not called on it, so it must stay silent to the end.
    const auto idle = service.CreateInstance(Clock::Now());
    idle->CountdownCompleteAction.Subscribe(&owner, [&](auto&) { log.push_back("idle"); });
    const auto first = service.CreateInstance(Clock::Now().AddSeconds(1.5));
    first->CountdownAction.Subscribe(&owner, [&](auto&) { log.push_back("tick"); });
    first->CountdownCompleteAction.Subscribe(&owner, [&](auto&) {
        log.push_back("done");
        // Many instances are created while the service is in the middle of reporting a completion.
        // Its own list grows meanwhile, and going through it must survive that.
        for (int i = 0; i < 20; ++i)
            service.CreateInstance(Clock::Now());
        const auto next = service.CreateInstance(Clock::Now());
        next->CountdownCompleteAction.Subscribe(&owner, [&](auto&) { log.push_back("next"); });
        next->Run();
    });
    first->Run();
    StepSeconds(5);
    // One and a half seconds give two ticks before the end. The countdown started in the callback
    // completes after the one that started it.
    EXPECT_THAT(log, ElementsAre("tick", "tick", "done", "next"));
}

struct Listener : Tracked {
    void Hear() { ++heard; }
    void Throw(const void*, const EventArgs*) { throw std::runtime_error("deaf"); }
    int heard = 0;
};

TEST_F(ShellTools, TheEventCentreCountsSubscriptionsAndLetsExceptionsThrough) {
    constexpr auto gold = EventTypeDefine::BuyGold;
    auto& centre = EventCenterSimple::instance();
    Listener listener;
    centre.AddListener(gold, &listener, &Listener::Hear);
    centre.AddListener(gold, &listener, &Listener::Throw);
    centre.AddListener(gold, &listener, &Listener::Hear);
    // The listeners are called in the order of subscription. The first Hear counts, Throw ends the
    // call, and the second Hear is not reached, hence 1.
    EXPECT_THROW(centre.Invoke(gold, this), std::runtime_error);
    EXPECT_EQ(listener.heard, 1);

    centre.RemoveListener(gold, &listener, &Listener::Throw);
    // The method was subscribed twice and one removal takes away one subscription. The remaining
    // one brings the count to 2.
    centre.RemoveListener(gold, &listener, &Listener::Hear);
    centre.Invoke(gold, this);
    EXPECT_EQ(listener.heard, 2);

    centre.RemoveListener(gold, &listener, &Listener::Hear);
    centre.Invoke(gold, this);
    EXPECT_TRUE(Logged("no listener here type :BuyGold"));
    ExpectError("event BuyGold has not been signed");
    // Calling an event without listeners just logs a line, whereas removing a listener that is not
    // there is an error.
    centre.RemoveListener(gold, &listener, &Listener::Hear);
}

TEST_F(ShellTools, ASecondSingletonManagerRemovesItselfAndTheFirstEndsTheSingletons) {
    Listener listener;
    EventCenterSimple::instance().AddListener(EventTypeDefine::BuyGold, &listener, &Listener::Hear);
    SingletonMgr& first = SingletonMgr::instance();
    const auto second = Object::Create("Second");
    second->Add<SingletonMgr>();
    // The object destroys itself while the component is being added, so the handle is empty right
    // after the call.
    EXPECT_FALSE(second);
    EventCenterSimple::instance().Invoke(EventTypeDefine::BuyGold, this);

    first.Owner().DestroyNow();
    EventCenterSimple::instance().Invoke(EventTypeDefine::BuyGold, this);
    // The event before the first manager's end is heard and the one after it is not: the
    // subscription went with the singletons.
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(ShellTools, DelayedCallsKeepTheirTimeAndDieWithARunningHost) {
    const auto host = Object::Create("Host")->Add<UnusedComponent>();
    std::map<std::string, std::int64_t> calledAfter;
    const auto note = [&](std::string name) {
        // The frame is noted when the call is ordered, not when it runs, so the difference is the
        // delay.
        return [&, name, start = Time::Frame()] { calledAfter[name] = Time::Frame() - start; };
    };
    // A delay of zero runs the method before DelayDoMethod returns.
    DelayDoMethod(host.Get(), note("now"), 0);
    EXPECT_EQ(calledAfter.count("now"), 1u);
    DelayDoMethod(host.Get(), note("frames"), 3);
    // A whole number counts frames and a float counts seconds: 0.09 * 60 = 5.4 frames, so the call
    // comes on the sixth.
    DelayDoMethod(host.Get(), note("seconds"), 0.09f);
    DelayDoMethod(host.Get(), note("dropped"), 20);
    StepFrames(10);
    // Switched off after 10 frames, the host takes the call due after 20 with it. A call ordered
    // while the host is already off still runs at its time.
    host->SetEnabled(false);
    DelayDoMethod(host.Get(), note("adopted"), 2);
    StepFrames(20);
    const decltype(calledAfter) expected{{"now", 0}, {"frames", 3}, {"seconds", 6}, {"adopted", 2}};
    EXPECT_EQ(calledAfter, expected);
}

TEST_F(ShellTools, FindDadLooksAtFiveObjects) {
    std::vector chain{Object::Create("0")};
    for (int i = 0; i < 5; ++i)
        chain.push_back(Object::Create("child", chain.back()));
    // The search begins with the object itself, so chain[1] is the fifth that it looks at and
    // chain[0] the sixth. A limit of 2 is raised to five, which finds chain[1]; chain[0] needs a
    // limit of 6.
    EXPECT_TRUE(FindDad(*chain[5], *chain[1], 2));
    EXPECT_FALSE(FindDad(*chain[5], *chain[0], 5));
    EXPECT_TRUE(FindDad(*chain[5], *chain[0], 6));
}

TEST_F(ShellTools, QuickSortSortsListsOfEveryLengthAndSwapChecksItsIndexes) {
    RandomStream random(3);
    for (int length = 0; length < 40; ++length) {
        std::vector<int> list(length);
        // So few different values guarantee duplicates in the longer lists. The fixed seed gives
        // the same lists on each run.
        std::ranges::generate(list, [&] { return random.Range(0, 12); });
        auto sorted = list;
        std::ranges::sort(sorted);
        // The comparison returns a number like a difference: negative when the first belongs
        // before the second.
        QuickSort(list, std::minus<>());
        EXPECT_EQ(list, sorted);
    }
    std::vector pair{1, 2};
    // An index below zero or past the end leaves the list as it is.
    Swap(pair, -1, 1);
    Swap(pair, 0, 2);
    EXPECT_THAT(pair, ElementsAre(1, 2));
}

TEST_F(ShellTools, Conversions) {
    // Channels are divided by 256, not 255: FF gives 255 / 256 and 80 gives 128 / 256 = 0.5.
    EXPECT_EQ(StringToColor("FF8000"), (Color{255.f / 256, 0.5f, 0, 1}));
    // A text that is not six digits long gives transparent black.
    EXPECT_EQ(StringToColor("FF800"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ColorToString(StringToColor("0A80FF")), "0A80FF");
    // A full channel would be 256 on the way back and has to be held at FF.
    EXPECT_EQ(ColorToString({1, 1, 1, 1}), "FFFFFF");
    // The stroke follows each character and not each byte, as é takes two bytes in UTF-8.
    EXPECT_EQ(StrikeThrough("aé"), "a\u0336é\u0336");
    // Halves are rounded to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(DateTime2Second(TimeStart1970().AddSeconds(2.5)), 2);
    EXPECT_EQ(DateTime2Second(TimeStart1970().AddSeconds(3.5)), 4);

    using Parts = std::vector<std::string>;
    EXPECT_EQ(Strings2DateTime(Parts{"2026", "3", "2"}), DateTime(2026, 3, 2));
    // Too few parts give the default date, while a part that is no number throws.
    EXPECT_EQ(Strings2DateTime(Parts{"2026", "3"}), DateTime());
    EXPECT_ANY_THROW(Strings2DateTime(Parts{"2026", "March", "2"}));
    // Here a part that is no number counts as zero: one day and five seconds are 86400 + 5.
    EXPECT_EQ(Strings2TimeSpan(Parts{"1", "0", "x", "5"}).WholeSeconds(), 86405);
}

TEST_F(ShellTools, HelpersThatAdaptToTheScreenAndGreyColours) {
    const auto adapter = Template::Parse("block", R"({"UIScaleAdapter": {"maxScale": 0.8, "minScale": 0.5}})")
                             .Instantiate()
                             ->Get<UIScaleAdapter>();
    // The argument is width by height. A square screen gets maxScale, while 9:16 and anything
    // narrower tried here keep the full size.
    EXPECT_FLOAT_EQ(adapter->ScaleFor(1), 0.8f);
    EXPECT_FLOAT_EQ(adapter->ScaleFor(9.f / 16), 1);
    EXPECT_FLOAT_EQ(adapter->ScaleFor(9.f / 20), 1);
    EXPECT_NEAR(Girl::DropFor({1080, 2400}), 1.68f, 1e-4);
    // The three channels become one grey, and the alpha of 0.5 is replaced by 1.
    EXPECT_EQ(ButtonDisabler::GetGrayColor({1, 0, 0, 0.5f}), (Color{0.22f, 0.22f, 0.22f, 1}));
}

// Has something to show `popups` times, and is done when the test, or with `instant` the step itself, says so.
struct Step : FlowProcessor, IRepeatable {
    Step(int popups, bool instant) : popups(popups), instant(instant) {}
    bool NeedToProcess() override { return popups > 0; }
    void Process() override {
        --popups;
        isDone = instant;
    }
    // Asks the chain to come back to this step, which goes on until NeedToProcess finds no popups
    // left.
    bool ShouldRepeat() override { return true; }
    void Close() { isDone = true; }

    int popups;
    bool instant;
};

TEST_F(ShellTools, TheChainWaitsForEachStepAndCountsRepeats) {
    FlowProcessService chain;
    auto owned = std::make_unique<Step>(2, false);
    // The chain takes ownership, so the reference is valid only as long as the chain keeps the
    // step.
    Step& slow = *owned;
    chain.AddFlowProcessor(std::make_unique<Step>(0, true))
        .AddFlowProcessor(std::move(owned))
        .AddFlowProcessor(std::make_unique<Step>(1, true));
    std::vector<int> counts;
    chain.StartFlow([&](int count) { counts.push_back(count); });
    // The chain is still waiting for the slow step, so this second start is ignored and no -1 may
    // turn up.
    chain.StartFlow([&](int) { counts.push_back(-1); });
    // Five frames without a Close must not bring the next popup. After each Close exactly one more
    // is processed, which leaves 1 and then 0.
    for (const int left : {1, 0}) {
        StepFrames(5);
        EXPECT_EQ(slow.popups, left);
        EXPECT_TRUE(counts.empty());
        slow.Close();
    }
    StepFrames();
    // Two runs of the slow step and one of the last make 3. The first step had nothing to show and
    // is not counted.
    EXPECT_THAT(counts, ElementsAre(3));
}

TEST_F(ShellTools, TheChainPassesOverAStepThatFails) {
    struct Failing : Step {
        Failing() : Step(1, false) {}
        void Process() override { throw engine::Error("no such window"); }
    };
    ExpectError("no such window");
    FlowProcessService chain;
    chain.AddFlowProcessor(std::make_unique<Failing>()).AddFlowProcessor(std::make_unique<Step>(1, true));
    std::vector<int> counts;
    chain.StartFlow([&](int count) { counts.push_back(count); });
    // The step that threw is not counted. The next one is done at once, so the whole flow ends
    // inside StartFlow without a frame.
    EXPECT_THAT(counts, ElementsAre(1));
}

TEST_F(ShellTools, AChainStartedFromTheCallbackOfAnEmptyOneKeepsItsOwnCallback) {
    FlowProcessService chain;
    auto owned = std::make_unique<Step>(0, false);
    Step& step = *owned;
    chain.AddFlowProcessor(std::move(owned));
    std::vector<int> counts;
    chain.StartFlow([&](int count) {
        counts.push_back(count);
        // The outer flow ends inside its own StartFlow, because the step has nothing to show. The
        // callback gives it a popup and starts the chain again. When control returns to the outer
        // call, that must not clear the callback of the inner flow.
        step.popups = 1;
        chain.StartFlow([&](int inner) { counts.push_back(inner); });
    });
    EXPECT_THAT(counts, ElementsAre(0));
    step.Close();
    StepFrames();
    // The inner flow ends on the frame after the Close and reports its one popup to its own
    // callback.
    EXPECT_THAT(counts, ElementsAre(0, 1));
}

TEST_F(ShellTools, AccountsKeepOnlyAHashAndThereIsNoneWithoutAPassword) {
    // With an empty password the repository holds no account at all, so nobody can log in with an
    // empty one.
    EXPECT_FALSE(AccountRepository("ann", "").Get("ann").get());

    auto owned = std::make_unique<AccountRepository>("ann", "quince");
    AccountRepository& repository = *owned;
    AccountService service(std::move(owned));
    // A taken name is refused whatever the password. The login below shows that the attempt has
    // not replaced the old password either.
    EXPECT_THAT([&] { service.Register({"ann", "medlar", Clock::Now()}).get(); },
                ::testing::ThrowsMessage<Error>("The account already exists."));
    EXPECT_FALSE(service.Login("ann", "medlar").get());
    EXPECT_FALSE(service.Login("bob", "quince").get());
    const auto account = service.Login("ann", "quince").get();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->Password().find("quince"), std::string::npos);
    EXPECT_TRUE(repository.Delete("ann").get());
    // The result tells whether there was an account to delete, so the second call gives false.
    EXPECT_FALSE(repository.Delete("ann").get());
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
