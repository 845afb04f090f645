/*
 * Checks displays over stepped time: words of praise that hide themselves, a refresh sign that
 * waits for its delay, and a sprite chosen by life. The first test runs on a staged board, the
 * second builds its object from a template written in place.
 */
#include "board/model/effects/EliminatePopBase.h"
#include "board/model/items/LifeChangeSpriteDisplay.h"
#include "engine/scene/Template.h"
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using DisplaysTest = StagedBoardTest;

TEST_F(DisplaysTest, AWordOfPraiseHidesItselfAndCanBeShownAgain) {
    Stage({"1"});
    const auto pop = Find("cool1").GetInParents<EliminatePopBase>();
    const auto isShown = [](std::string_view word) { return Find(word).IsActive(); };
    // Indexes run from 0 to CoolCount() - 1; one just outside either end shows no word.
    pop->Cool(-1);
    pop->Cool(pop->CoolCount());
    EXPECT_FALSE(isShown("cool1") || isShown("cool3"));
    for (int showing = 0; showing < 2; ++showing) {
        pop->Cool(1);
        StepSeconds(0.3f);
        EXPECT_TRUE(isShown("cool2"));
        EXPECT_TRUE(StepUntil([&] { return !isShown("cool2"); }, 3));
    }

    // The delay of 0.5 seconds is bracketed: still hidden after 0.4, visible after 0.6.
    pop->Refresh(0.5f);
    StepSeconds(0.4f);
    EXPECT_FALSE(isShown("refresh"));
    StepSeconds(0.2f);
    EXPECT_TRUE(isShown("refresh"));
}

TEST_F(DisplaysTest, ALifeWithoutASpriteShowsTheNearestOne) {
    const auto object = engine::Template::Parse("crate", R"({"SpriteRenderer": {}, "LifeChangeSpriteDisplay":
        {"spriteRenderer": ".", "lifeSprites": ["items/crate_1", "items/crate_2", "items/crate_3"]}})")
                            .Instantiate();
    // Life indexes 0 to 2 pick crate_1 to crate_3; 7 is held to the last sprite and -2 to the
    // first.
    for (const auto& [life, sprite] : {std::pair{7, "items/crate_3"}, {-2, "items/crate_1"}, {1, "items/crate_2"}}) {
        object->Get<LifeChangeSpriteDisplay>()->ChangeLifeDisplay(life);
        EXPECT_EQ(object->Get<engine::SpriteRenderer>()->GetSprite(), engine::Sprite::Load(sprite));
    }
}

} // namespace
} // namespace EliminateModule::test
