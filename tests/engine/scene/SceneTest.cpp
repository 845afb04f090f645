/*
 * Checks the scene's objects, their life cycle and the routines that components run. Probes write
 * each call they get into the journal, as does the Count routine, and tests compare the words
 * taken from it, so both the calls and their order are checked. Take empties the journal, so each
 * comparison covers only what happened since the last one.
 */
#include "Probe.h"
#include "engine/core/Error.h"
#include "engine/host/Host.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

using Scenes = EngineTest;

TEST_F(Scenes, LifeCycleCallsPairAndFollowTheAncestors) {
    const auto parent = Object::Create("p");
    const auto probe = Object::Create("a", parent)->Add<Probe>();
    StepFrames(2);
    EXPECT_EQ(Journal::Take(), "a.attach a.enable a.first a.frame a.frame ");

    // The parent's deactivation already disables the probe, so disabling it as well adds no second
    // call. Activating the parent again brings no enable, as the probe itself is still off.
    parent->SetActive(false);
    probe->SetEnabled(false);
    StepFrames();
    parent->SetActive(true);
    EXPECT_EQ(Journal::Take(), "a.disable ");

    probe->SetEnabled(true);
    // Only marks the object: the probe lives on, gets one more frame and is then destroyed, once,
    // although asked twice.
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(probe);
    StepFrames();
    EXPECT_EQ(Journal::Take(), "a.enable a.frame a.disable a.destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(Scenes, DestructionIsSafeInMidFrameAndFromItsOwnCallbacks) {
    const auto parent = Object::Create("p");
    const auto a = Object::Create("a", parent)->Add<Probe>();
    const auto b = Object::Create("b", parent)->Add<Probe>();
    StepFrames();
    Journal::Take();

    // A chain set off in the middle of a frame: a destroys its own object, its destroy callback
    // takes the parent and with it b, and b's callback destroys b again. Each is still disabled
    // and destroyed exactly once, and b, gone before its turn, gets no frame.
    a->inFrame = [&] { a->Owner().DestroyNow(); };
    a->inDestroy = [&] { parent->DestroyNow(); };
    b->inDestroy = [&] { b->DestroyNow(); };
    StepFrames(2);
    EXPECT_EQ(Journal::Take(), "a.frame a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(a || b || parent);
}

TEST_F(Scenes, WhatEscapesACallbackIsLoggedAndTheFrameGoesOn) {
    // Using an empty handle throws. The error must stop at this callback, so that b still gets its
    // frame.
    Object::Create("a")->Add<Probe>()->inFrame = [] { Handle<Object>()->SetActive(false); };
    Object::Create("b")->Add<Probe>();
    ExpectError("dead handle");
    StepFrames();
    EXPECT_TRUE(Journal::Take().ends_with("a.frame b.frame "));
}

TEST_F(Scenes, ANewParentKeepsThePlaceInTheWorld) {
    const auto parent = Object::Create("p");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale(2);
    const auto child = Object::Create("c");
    child->SetLocalPosition({10, 4});

    // The child is 4 above the parent. Turned back by 90 degrees that is (4, 0), and halved for
    // the scale (2, 0).
    child->SetParent(parent);
    EXPECT_LT(Distance(child->LocalPosition(), {2, 0}), 1e-5);
    EXPECT_EQ(child->WorldScale(), Vec2(1));
    EXPECT_EQ(child->Rotation(), 0);
    parent->SetLocalPosition({0, 0});
    EXPECT_LT(Distance(child->Position(), {0, 4}), 1e-5);
    // This would make the parent its own ancestor.
    EXPECT_THROW(parent->SetParent(child), Error);
}

TEST_F(Scenes, RectanglesFollowTheirParentsSize) {
    const auto panel = Object::Create("panel");
    const auto bar = Object::Create("bar", panel);
    // Stretched along the panel's top edge: the width follows the panel, the height is its own.
    // With the panel at 200 by 100, the bar is 200 - 20 = 180 wide and hangs 30 down from y 50.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-20, 30});
    EXPECT_EQ(bar->Position(), Vec2(0));

    panel->SetSize({200, 100});
    EXPECT_EQ(bar->Position(), Vec2(0, 50));
    EXPECT_EQ(bar->LocalRect(), (Rect{{-90, -30}, {90, 0}}));
}

TEST_F(Scenes, HostMessagesArriveBetweenFramesAndStraysAreLogged) {
    struct Receiver : Component {
        void Answer(Message& m) override { m.On("Hear", this, &Receiver::Hear); }
        void Hear(const std::string& text) { Journal::Note(text); }
    };
    struct EmptyHost : Host {
        HostRef FindClass(std::string_view) override { return nullptr; }
    };
    Host::SetCurrent(std::make_shared<EmptyHost>());
    Object::Create("ear")->Add<Receiver>();

    // Nothing answers to "See", so this one is logged with its target and name, and must not keep
    // the next message from arriving.
    Host::Current()->Post("ear", "See", "lost");
    Host::Current()->Post("ear", "Hear", "hello");
    EXPECT_EQ(Journal::Take(), "");
    ExpectError("ear.See");
    StepFrames();
    EXPECT_EQ(Journal::Take(), "hello ");
}

// Notes a word, then waits a frame, as often as asked. The name is taken by value, because a
// routine outlives the call that starts it and a reference could dangle.
Routine Count(std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        Journal::Note(Format("{}{}", name, i));
        co_await NextFrame();
    }
}

class Routines : public EngineTest {
protected:
    Handle<Component> owner = Object::Create("owner")->Add<Component>();
};

TEST_F(Routines, BeginInsideTheCallThenRunOnceAFrameInStartOrder) {
    // With no steps it ends inside the call, and the handle returned is already empty.
    EXPECT_FALSE(owner->StartRoutine(Count("none", 0)));
    // The owner is passed as a parameter, not captured: parameters are copied into the routine,
    // while captures would die with the temporary lambda.
    owner->StartRoutine([](Handle<Component> host) -> Routine {
        co_await Count("a", 1);
        host->StartRoutine(Count("c", 2));
        co_await Count("A", 2);
    }(owner));
    owner->StartRoutine(Count("b", 3));
    EXPECT_EQ(Journal::Take(), "a0 b0 ");
    // a ends in this frame, so its routine goes straight on to start c, which runs at once, and to
    // A. Only then is it b's turn; c, started last, comes last from the next frame on.
    StepFrames();
    EXPECT_EQ(Journal::Take(), "c0 A0 b1 ");
    StepFrames();
    EXPECT_EQ(Journal::Take(), "A1 b2 c1 ");
}

TEST_F(Routines, WaitInSinglePrecision) {
    // At 60 frames a second 0.3 is 18 frames, but 0.3f is a little more than 0.3. Measured in
    // double precision the wait could take a frame too many. Zero seconds still wait one frame.
    for (const auto& [seconds, frames] : {std::pair{0.0f, 1}, {0.05f, 3}, {0.3f, 18}, {0.55f, 33}}) {
        const auto start = Time::Frame();
        const auto wait = owner->StartRoutine([](float length) -> Routine { co_await Seconds(length); }(seconds));
        ASSERT_TRUE(StepUntil([&] { return !wait; }));
        EXPECT_EQ(Time::Frame() - start, frames) << seconds;
    }
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    owner->StartRoutine(Count("a", 9));
    owner->SetEnabled(false);
    StepFrames();
    // Ends the routine for good: activating the object again does not bring it back, and b,
    // started in between, never runs.
    owner->Owner().SetActive(false);
    ExpectError("is inactive");
    owner->StartRoutine(Count("b", 9));
    owner->Owner().SetActive(true);
    StepFrames();
    EXPECT_EQ(Journal::Take(), "a0 a1 ");
}

TEST_F(Routines, OneThatDestroysItsOwnerRunsOnToItsNextWaitAndIsThenFreed) {
    const auto local = std::make_shared<int>();
    owner->StartRoutine([](Handle<Component> host, std::shared_ptr<int>) -> Routine {
        co_await NextFrame();
        // The routine is running at this moment, so it can't be freed yet. It goes on to note a0
        // and is dropped at the next wait.
        host->Owner().DestroyNow();
        co_await Count("a", 9);
    }(owner, local));
    StepFrames(3);
    EXPECT_EQ(Journal::Take(), "a0 ");
    // The routine held a copy of the pointer in its unnamed parameter; a count of one shows that
    // it was really freed.
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(Routines, AFailureReachesTheCallerAndFromThereTheLog) {
    constexpr auto Fail = []() -> Routine {
        co_await NextFrame();
        throw Error("sour");
    };
    owner->StartRoutine([](auto fail) -> Routine {
        // The first failure comes out of co_await as an ordinary exception. The second is not
        // caught, ends the routine and is logged.
        try {
            co_await fail();
        } catch (const Error&) {
            Journal::Note("caught");
        }
        co_await fail();
        Journal::Note("unreached");
    }(Fail));
    ExpectError("sour");
    StepFrames(3);
    EXPECT_EQ(Journal::Take(), "caught ");
}

TEST_F(Routines, AwaitingManyThatNeverWaitNeedsNoStack) {
    EXPECT_FALSE(owner->StartRoutine([]() -> Routine {
        // If each await that ends at once resumed its caller by a nested call, this many would
        // overflow the stack.
        for (int i = 0; i < 300'000; ++i)
            co_await Frames(0);
    }()));
}

} // namespace
} // namespace engine::test
