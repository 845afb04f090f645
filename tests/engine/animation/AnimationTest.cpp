/*
 * Checks curves, the animator's state machine and the bone rig, each built from short JSON texts
 * and stepped frame by frame. Curves are evaluated alone; the animator tests set parameters, run
 * frames and read back the child object, the state and the messages that a Listener collected. A
 * frame is a sixtieth of a second, so frame counts stand for exact points in a clip, such as 45
 * for 0.75 seconds. The rig tests compare bone positions and the order of events, with the clock
 * running by itself or advanced by hand.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using testing::ElementsAre;

Curve CurveOf(std::string_view json) {
    return Document::Parse("curve.json", json).Root().As<Curve>();
}

TEST(CurveTest, EveryFormEvaluates) {
    // A number is constant and a name is an easing from 0 to 1. Plain lists spread their keys
    // evenly: [1, 3, 0] at 0.75 is halfway from 3 to 0, so 1.5. Pairs carry their own times, and
    // outside the keys the end values hold.
    const std::tuple<const char*, float, float> cases[] = {{"0.5", 9, 0.5f},
                                                           {R"("inQuad")", 0.5f, 0.25f},
                                                           {R"("outQuad")", 0.5f, 0.75f},
                                                           {R"("inOutCubic")", 0.25f, 0.0625f},
                                                           {R"("outBounce")", 1 / 2.75f, 1},
                                                           {"[1, 3, 0]", 0.75f, 1.5f},
                                                           {"[1, 3, 0]", -1, 1},
                                                           {"[1, 3, 0]", 2, 0},
                                                           {R"([[1, 0], [3, 8, "inQuad"], [4, 0], "step"])", 2, 2},
                                                           {R"([[1, 0], [3, 8, "inQuad"], [4, 0], "step"])", 3.9f, 8},
                                                           {R"([0, 1, 2, 3, "smooth"])", 0.4f, 1.2f},
                                                           {R"([0, 1, 1, 0, "smooth"])", 0.5f, 1}};
    for (const auto& [json, time, wanted] : cases)
        EXPECT_NEAR(CurveOf(json).Evaluate(time), wanted, 1e-4f) << json << " at " << time;
    // No keys, an unknown easing, times that run backwards, an unknown easing within a key, and a
    // key without a value.
    for (const char* faulty : {"[]", R"("outward")", "[[1, 0], [0, 1]]", R"([[0, 1, "inNothing"]])", "[[0]]"})
        EXPECT_ANY_THROW(CurveOf(faulty)) << faulty;
}

class Listener : public Component {
public:
    void Answer(Message& message) override {
        heard.emplace_back(message.Name());
        // Switching the object off from inside an event lets a test check that the animator stops
        // in the middle of its update.
        if (message.Is("Hide"))
            Owner().SetActive(false);
    }

    std::vector<std::string> heard;
};

class AnimatorTest : public EngineTest {
protected:
    // The child starts at (5, 0) with no sprite, which gives the tests values to see restored.
    // Faults in the states throw from here and carry the name test.json.
    void Make(const std::string& states) {
        object =
            Template::Parse("test.json", R"({"Animator": {"controller": {"states": )" + states +
                                             R"(}}, "children": {"show": {"position": [5, 0], "SpriteRenderer": {}}}})")
                .Instantiate();
        animator = object->Get<Animator>();
        listener = object->Add<Listener>();
        show = object->Find("show");
    }

    // Parameters take effect when the animator updates, so a frame has to pass before the state is
    // read.
    std::string_view StateAfterAFrame() {
        StepFrames();
        return animator->StateName();
    }

    Handle<Object> object, show;
    Handle<Animator> animator;
    Handle<Listener> listener;
};

TEST_F(AnimatorTest, AClipMovesPropertiesSendsItsEventsOnceAndHandsBack) {
    Make(
        R"({"idle": {}, "hit": {"when": "hit", "length": 1, "next": "idle", "events": [[0, "Start"], [0.5, "Half"]], "end": "Done",
             "tracks": {"show:moveX": [0, 2], "show:alpha": [1, 0], "show:sprite": ["effects/dot", "effects/star", ""]}}})");
    animator->SetTrigger("hit");
    StepFrames(45);
    const auto renderer = show->Get<SpriteRenderer>();
    // At 0.75 of the clip moveX is 1.5, added to the child's own 5. Sprites can't blend: the three
    // names sit at 0, 0.5 and 1, and the second holds until the end.
    EXPECT_NEAR(show->LocalPosition().x, 6.5f, 1e-3f);
    EXPECT_NEAR(renderer->GetColor().a, 0.25f, 1e-3f);
    EXPECT_EQ(renderer->GetSprite().Name(), "star");
    StepFrames(15);
    EXPECT_THAT(listener->heard, ElementsAre("Start", "Half", "Done"));
    StepFrames(99);
    EXPECT_EQ(listener->heard.size(), 3u);
    // Back in idle, which has no tracks, the child has its own position, colour and empty sprite
    // again.
    EXPECT_EQ(show->LocalPosition().x, 5);
    EXPECT_EQ(renderer->GetColor().a, 1);
    EXPECT_FALSE(renderer->GetSprite());
}

TEST_F(AnimatorTest, ConditionsChooseStatesAndTriggersAreUsedUp) {
    Make(R"({"idle": {"when": "!hint", "from": "hint"}, "hint": {"when": "hint && life > 1", "length": 1, "loop": true},
             "low": {"when": ["life == 2", "life < 0"]}, "shake": {"when": "shake", "length": 1}})");
    animator->SetTrigger("unknown");
    animator->SetTrigger("shake");
    animator->ResetTrigger("shake");
    animator->SetBool("hint", true);
    // The hint is on, but life was never set and counts as 0, so "life > 1" fails. The shake was
    // withdrawn before a frame could use it.
    EXPECT_EQ(StateAfterAFrame(), "idle");
    // With 2, both "hint" and "low" hold, as a list of conditions needs just one of its entries.
    // The earlier state wins and mustn't alternate with the other.
    animator->SetInteger("life", 2);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(StateAfterAFrame(), "hint") << "the first state that holds is kept";
    animator->SetBool("hint", false);
    animator->SetInteger("life", 0);
    EXPECT_EQ(StateAfterAFrame(), "idle");

    // The second trigger arrives while "shake" is still at its middle and starts it over;
    // otherwise it would be at its end after 30 more frames. A trigger that wasn't used up would
    // restart it every frame and keep it near 0.
    for (int repeat = 0; repeat < 2; ++repeat) {
        animator->SetTrigger("shake");
        StepFrames(30);
        EXPECT_EQ(animator->StateName(), "shake");
        EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3f);
    }
}

TEST_F(AnimatorTest, PlayingMidwaySkipsEarlierEventsAndACrossFadeBlends) {
    Make(
        R"({"a": {"length": 2, "loop": true, "events": [[0.5, "Early"], [1.5, "Late"]], "tracks": {"x": 10}}, "b": {"tracks": {"y": 4}}})");
    // The offset is a share of the length, so play begins at 1 second, past "Early". Two seconds
    // on, the clip has passed "Late" at 1.5, wrapped round and met "Early" at 0.5.
    animator->Play("a", 0.5f);
    EXPECT_EQ(animator->StateLength(), 2);
    StepSeconds(2);
    EXPECT_THAT(listener->heard, ElementsAre("Late", "Early"));
    animator->CrossFade("b", 1);
    StepFrames(15);
    // A quarter of the way through the fade, x is three quarters of 10 and y a quarter of 4. At
    // the end x is back at 0, since "b" doesn't move it.
    EXPECT_LT(Distance(object->LocalPosition(), {7.5f, 1}), 1e-3f);
    StepSeconds(1);
    EXPECT_EQ(object->LocalPosition(), Vec2(0, 4));
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResetsEvenFromAnEvent) {
    Make(
        R"({"idle": {}, "go": {"when": "go", "length": 1, "events": [[1, "Hide"]], "end": "Never", "tracks": {"show:scale": [1, 0]}}})");
    animator->SetBool("go", true);
    StepFrames(30);
    animator->SetEnabled(false);
    StepFrames(99);
    EXPECT_NEAR(show->LocalScale().x, 0.5f, 1e-3f);
    animator->SetEnabled(true);
    // Half of the clip is left after the pause, which is 30 frames; one more makes sure that its
    // end is passed.
    StepFrames(31);
    // "Hide" deactivates the object at the very end of the clip, so the end event must not follow,
    // and the scale is restored at once.
    EXPECT_THAT(listener->heard, ElementsAre("Hide"));
    EXPECT_EQ(show->LocalScale(), Vec2(1));
    object->SetActive(true);
    // "go" was still true when the object was switched off. Staying in idle after a frame shows
    // that the parameters were reset too.
    EXPECT_EQ(StateAfterAFrame(), "idle");
}

TEST_F(AnimatorTest, AClipEndsExactlyOnItsLastKeyThoughFrameTimesFallShort) {
    Make(R"({"idle": {"tracks": {"show:active": [[0, false], [1.35, true]]}}})");
    // 1.35 seconds are 81 frames. Added up as floats they may come out slightly below the last
    // key, which must be reached on that frame all the same.
    StepFrames(80);
    EXPECT_FALSE(show->IsActive());
    StepFrames();
    EXPECT_TRUE(show->IsActive());
}

TEST_F(AnimatorTest, ControllersExtendOthersAndFaultsAreReported) {
    Assets::Override("base.json",
                     R"({"start": "a", "states": {"a": {"length": 1}, "b": {"tracks": {"lost:scale": 2}}}})");
    // Replaces the length of "a" and takes over the start and "b" from the base.
    Assets::Override("derived.json", R"({"extends": "base.json", "states": {"a": {"length": 3}}})");
    Make("{}");
    animator->LoadController("derived.json");
    EXPECT_EQ(animator->StateLength(), 3);
    // A track whose target doesn't exist is reported when its state plays, but doesn't stop the
    // animator.
    ExpectError("lost:scale");
    animator->Play("b");
    StepFrames(2);
    for (const char* faulty :
         {R"({"a": {"next": "b"}})", R"({"a": {"when": "x = 1"}})", R"({"a": {"lenght": 1}})",
          R"({"a": {"tracks": {"x": [0, 1]}}})", R"({"a": {"length": 1, "events": [[2, "Lost"]]}})"})
        EXPECT_THAT([&] { Make(faulty); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("test.json")));
}

class RigTest : public EngineTest {
protected:
    RigTest() {
        rig->EventRaised.Subscribe(rig.Get(), [this](const std::string& name) { heard.push_back(name); });
        rig->Completed.Subscribe(rig.Get(), [this](const std::string& name) { heard.push_back(name + " done"); });
    }

    // "hand" is listed before its parent on purpose: the order of the bones must not matter.
    Handle<Rig> rig = Template::Parse("test.json", R"({"Rig": {"rig": {"skins": ["dot", "star"],
        "bones": [{"name": "hand", "parent": "arm", "at": [100, 0], "sprite": "effects/{skin}"}, {"name": "arm", "at": [0, 10]}],
        "animations": [{"name": "lift", "length": 1, "tracks": {"arm:rotation": [0, 90]}, "events": [[0.25, "up"]]},
                       {"name": "wave", "length": 1, "events": [[0.25, "hello"]]}]}}})")
                          .Instantiate()
                          ->Get<Rig>();
    std::vector<std::string> heard;
};

TEST_F(RigTest, BonesFollowTheirParentsAndManualAdvanceIsTheOnlyClock) {
    rig->SetAutoAdvance(false);
    rig->SetInitialAnimation(rig->AnimationNames()[0]);
    rig->SetInitialSkin(rig->SkinNames()[1]);
    rig->SetInitialFlipX(true);
    // The initial values set above are taken up by this call.
    rig->Reload();
    StepSeconds(2);
    EXPECT_EQ(rig->SkinName(), "star");
    // The arm at (0, 10) plus the hand's 100 gives (100, 10), mirrored to -100. Two seconds of
    // frames haven't turned the arm, as automatic advance is off.
    EXPECT_EQ(rig->BonePosition("hand"), Vec2(-100, 10));
    // Far beyond the one-second clip: the arm rests at 90 degrees, which puts the hand 100 above
    // it, and the event and the completion come once.
    rig->Advance(5);
    EXPECT_LT(Distance(rig->BonePosition("hand"), {0, 110}), 1e-3f);
    EXPECT_THAT(heard, ElementsAre("up", "lift done"));
    EXPECT_ANY_THROW(rig->SetSkin("moon"));
}

TEST_F(RigTest, QueuedAnimationsStartAfterADelayOrAtTheEnd) {
    // The callback belongs to a completed animation, so it must not run when "wave" takes over at
    // 0.5 seconds.
    rig->SetAnimation("lift", false, [this] { heard.push_back("cut short"); });
    rig->AddAnimation("wave", false, 0.5f);
    rig->AddAnimation("lift", false, 0, [this] { rig->SetAnimation("wave", true); });
    StepSeconds(0.8f);
    EXPECT_THAT(heard, ElementsAre("up", "hello"));
    heard.clear();
    StepSeconds(3.1f);
    // "wave" ends at 1.5 seconds and "lift" at 2.5, where its callback starts the looping "wave"
    // from inside the completion. That one says hello at 2.75, finishes a round at 3.5 and says
    // hello again at 3.75, just before the 3.9 reached here.
    EXPECT_THAT(heard, ElementsAre("wave done", "up", "lift done", "hello", "wave done", "hello"));
}

} // namespace
} // namespace engine::test
