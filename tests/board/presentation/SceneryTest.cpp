/*
 * Checks what surrounds the play: joined overlays, board frame, mascot, sounds, animated parts and
 * the fit to different screens. The board tests start a level, change something and look at which
 * pieces are shown, which state an animator is in or how many sounds play. Components that can
 * work alone are built from small JSON templates and stepped by hand. The last tests call pure
 * size calculations, with no board at all.
 */
#include "board/presentation/EliminateSceneUtility.h"
#include "board/presentation/effects/ImageAdapter.h"
#include "board/presentation/effects/RainbowLine.h"
#include "board/presentation/items/EliminateRig.h"
#include "board/presentation/sound/EliminateSound.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Global.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Template.h"
#include "support/board/BoardTest.h"

#include <algorithm>

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;
using Sound = EliminateSoundType;
using Names = std::vector<std::string>;

class SceneryTest : public BoardTest {
protected:
    static Names ShownPieces(const Object& tile) {
        Names names;
        for (const auto& piece : tile.Children())
            if (piece->IsActive())
                names.push_back(piece->Name());
        // Sorted, so that a test can list the names alphabetically whatever the order of the
        // children.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(SceneryTest, OverlaysJoinTheirCells) {
    Start({"1 Grass+2 # #", "Grass+3 4 # H6"}, {.spawners = false});
    // Overlay tiles sit on the corners of cells, four to a cell. The two grass cells touch
    // diagonally and share the middle tile: 4 + 4 - 1 = 7. With all four cells covered it is 3 * 3
    // = 9.
    EXPECT_EQ(Find("grassshowroot").ChildCount(), 7);
    EXPECT_EQ(ShownPieces(Find("grassshow_1x1")), (Names{"outLeftBottom", "outRightTop"}));

    Cell({1, 0})->SpreadGrass();
    StepFrames();
    // Three of the four cells around the middle tile are covered now, so it shows the inner corner
    // towards the bare one at the lower right.
    EXPECT_EQ(ShownPieces(Find("grassshow_1x1")), Names{"inRightBottom"});
    Cell({0, 1})->SpreadGrass();
    StepFrames();
    EXPECT_EQ(Find("grassshowroot").ChildCount(), 9);
    EXPECT_EQ(ShownPieces(Find("grassshow_1x1")), Names{"fill"});
    EXPECT_EQ(ShownPieces(Find("grassshow_2x1")), Names{"up"});

    Start({"1+Virus # H6"}, {.spawners = false});
    EXPECT_EQ(Find("virusshowroot").ChildCount(), 4);
    UseBooster(PropType::Hammer, {0, 0});
    EXPECT_EQ(Find("virusshowroot").ChildCount(), 0);
}

TEST_F(SceneryTest, TilesFrameTheBoard) {
    Start({"1 2", "H6 #"}, {.spawners = false});
    const auto tiles = Driver().GetBackgroundShow()->Find("background");
    // The hole at (0, 1) has a tile too; it draws the inner corner between the cells above it and
    // to its left.
    EXPECT_EQ(ShownPieces(*tiles->Find("grid_0_1")), Names{"inTopLeft"});
    EXPECT_EQ(ShownPieces(*tiles->Find("grid_0_0")),
              (Names{"background", "fillBright", "leftUp", "outBottomLeft", "outBottomRight"}));
}

TEST_F(SceneryTest, TheMascotFollowsThePlay) {
    Start({"1 2 1 # #", "3 1 4 # H6"}, {.moves = 6, .targets = {{Match1, 4}}, .spawners = false});
    const auto girl = Find("girl").Get<Animator>();
    const auto becomes = [&](std::string_view state, float seconds) {
        return StepUntil([&] { return girl->StateName() == state; }, seconds);
    };
    // Together with the next line this pins the start of pointing to between seven and eight
    // seconds without input.
    EXPECT_FALSE(becomes("point", 7));
    EXPECT_TRUE(becomes("point", 1));
    EXPECT_TRUE(becomes("wave", 3));
    DragCell({0, 1}, {1, 1});
    EXPECT_TRUE(becomes("cheer", 2));
    // The swap leaves five moves and one 1 to collect. Taking away those five moves loses, the
    // nine added ones bring the mascot back, and the last 1 wins.
    EXPECT_TRUE(becomes("nervous", 2));

    Facade().AddSteps(-5);
    EXPECT_TRUE(becomes("lose", 1));
    Facade().ContinueAfterFailled(9);
    EXPECT_TRUE(becomes("idle", 1));
    Driver().FreshTarget(Match1, -1, false);
    EXPECT_TRUE(becomes("win", 1));
}

TEST_F(SceneryTest, EverySoundIsThereAndBurstsAreThinnedOut) {
    Start({"H6"});
    EliminateSound& sounds = Driver().Sounds();
    for (const Sound sound : EnumValues<Sound>()) {
        Driver().PlaySound(sound);
        EXPECT_EQ(sounds.PlayingCount(sound) > 0, sound != Sound::None) << EnumName(sound);
    }
    // Clears what the loop above started, so that the counts below begin at zero.
    sounds.InitialSound();

    Driver().PlaySound(Sound::Win);
    StepFrames(3);
    Driver().PlaySound(Sound::Win);
    EXPECT_EQ(sounds.PlayingCount(Sound::Win), 1);
    // A repeat after three frames was dropped; these come seven frames apart and are let through.
    // That makes eight requests, of which at most six sound together.
    for (int i = 0; i < 7; ++i) {
        StepFrames(7);
        Driver().PlaySound(Sound::Win);
    }
    EXPECT_EQ(sounds.PlayingCount(Sound::Win), 6);

    // The heartbeat is not thinned out: two in the same frame both play.
    for (int i = 0; i < 2; ++i)
        Driver().PlaySound(Sound::HeartBeat);
    EXPECT_EQ(sounds.PlayingCount(Sound::HeartBeat), 2);
    Driver().PlaySound(Locker1, {0, 0});
    EXPECT_EQ(sounds.PlayingCount(Sound::Locker), 1);
    Driver().SetMuteSound(true);
    Driver().PlaySound(Sound::Bomb);
    EXPECT_EQ(sounds.PlayingCount(Sound::Bomb), 0);
}

TEST_F(SceneryTest, TheSoundsOfMovesAreDecodedWhileTheLevelLoads) {
    // SDL's dummy driver lets the mixer open on a machine without a sound device. The variable is
    // removed again so that it does not reach later code in the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Global<Mixer>().Open();
    unsetenv("SDL_AUDIODRIVER");
    Start({"H6"});
    Mixer& mixer = Global<Mixer>();
    // Taken after the level has loaded, so a sound that raises the count later was not prepared
    // and would be decoded in the middle of play.
    const int decodes = mixer.DecodeCount();
    for (const Sound sound :
         {Sound::SwitchHand, Sound::Fall, Sound::Eliminate, Sound::Bomb, Sound::Line, Sound::Combo3})
        Driver().PlaySound(sound);
    EXPECT_EQ(mixer.DecodeCount(), decodes);
    Driver().PlaySound(Sound::Win);
    EXPECT_EQ(mixer.DecodeCount(), decodes + 1) << "the level's end is decoded when it comes";
}

TEST_F(SceneryTest, ARigPlaysItsLifesAnimationOnceAndIgnoresBadIndexes) {
    Start({"H6"});
    const auto object = Template::Parse("rig", R"({"Rig": {"rig": "animations/board/hand.json"},
        "EliminateRig": {"indexMap": [1, -1, 5], "skinMap": [3]}})")
                            .Instantiate();
    const auto effect = object->Get<EliminateRig>();
    for (int i = 0; i < 2; ++i)
        effect->Initialize(nullptr, Driver());
    // Only life 0 leads to a usable animation, index 1. Life 1 maps to -1, life 2 to 5, and 3 and
    // -1 lie outside the map, so the first choice must survive them all.
    for (const int life : {0, 1, 2, 3, -1})
        effect->LifeChanged(life);
    EXPECT_EQ(object->Get<Rig>()->AnimationName(), "letGo");

    effect->ActiveAnimator(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(effect->IsEffectPlaying()) << "set up twice, it must not run twice as fast";
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->IsEffectPlaying());

    effect->LifeChanged(0);
    effect->ActiveAnimator(true);
    effect->OnRelease();
    StepSeconds(1);
    // The clip takes less than 0.7 seconds, so after a full second it would have ended; once
    // released, the part no longer follows it.
    EXPECT_TRUE(effect->IsEffectPlaying());
    effect->ChangeSkin(0);
}

TEST_F(SceneryTest, ABeamEndsWhereverItsLastStepFalls) {
    // Lengths a tenth apart make the last step stop short of the end or run past it by different
    // amounts. Completion must come exactly once each time, within one unit of the end.
    for (float length = 3; length < 4; length += 0.1f) {
        const auto object =
            Template::Parse("beam", R"({"LineRenderer": {}, "RainbowLine": {"speedMultipler": 60}})").Instantiate();
        const auto beam = object->Get<RainbowLine>();
        int completions = 0;
        beam->EndPos = {length, 0};
        beam->OnComplete(beam.Get(), [&] { ++completions; });
        beam->StartMove(0.1f);
        StepSeconds(1);
        EXPECT_EQ(completions, 1) << length;
        EXPECT_NEAR(object->Get<LineRenderer>()->GetPosition(0).x, length, 1);
        object->DestroyNow();
    }
}

TEST_F(SceneryTest, SmallComponentsActOnTheirOwn) {
    const auto object =
        Template::Parse("ornament", R"({"SpriteRenderer": {"material": "scroll"}, "Light": {"speed": 50},
        "UVMove": {"horizontalSpeed": 0.7, "vertical": false}, "RendererSortSettings": {"m_SortingOrder": 7}})")
            .Instantiate();
    StepFrames(4);
    const auto renderer = object->Get<SpriteRenderer>();
    EXPECT_EQ(renderer->SharedMaterial().TextureOffset(), Vec2(1, 0));
    EXPECT_EQ(renderer->SortingOrder(), 7);
    EXPECT_FLOAT_EQ(object->LocalRotation(), 2);
}

TEST(ScreenShapeTest, TallScreensSeeMoreAndImagesAdapt) {
    EXPECT_FLOAT_EQ(EliminateUtility::GetAdaptiveCameraSize({1440, 1920}), 11);
    // 1080 by 2400 is 1.25 times as tall as 1080 by 1920, and 11 * 1.25 = 13.75, which keeps the
    // visible width the same. The wider screen above stays at 11.
    EXPECT_FLOAT_EQ(EliminateUtility::GetAdaptiveCameraSize({1080, 2400}), 13.75f);
    const auto scaleOn = [](Vec2 screen) {
        // -1 stands for no scale at all, the answer for screens near 1080 by 1920.
        return ImageAdapter::ScaleFor(ImageAdapterType::Expand, screen).value_or(-1);
    };
    EXPECT_NEAR(scaleOn({1080, 2400}), 1.11f, 0.01f);
    EXPECT_NEAR(scaleOn({1440, 1920}), 0.83f, 0.01f);
    EXPECT_EQ(scaleOn({1080, 2000}), -1);
    EXPECT_EQ(scaleOn({1080, 1920}), -1);
}

} // namespace

} // namespace EliminateModule::test
