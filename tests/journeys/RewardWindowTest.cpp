/*
 * Opens the reward window with packs given by item ID or by gift, and checks how it groups them,
 * when it can be closed and what follows. Every opening passes a callback that notes its name on
 * closing, so a callback that is lost or runs twice shows up in the list. A second fixture places
 * a level's button under the closing prompt, to see which of the two takes the tap.
 */
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/map/Map.h"
#include "screens/map/MapService.h"
#include "screens/reward/RewardGetCommonWindow.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using enum KnapItemType;

class RewardWindowTest : public ShoppingTest {
protected:
    RewardWindowTest() { LaunchAtHome(6); }
    void Open(const std::vector<int>& packIds, bool openLevelWindow, const std::string& name) {
        // The callback keeps its own copy of the name, as it runs when the window closes, long
        // after this call has returned.
        Game().OpenRewardGetCommonWindow(GameStart::PropIDsToKnapsackItemPacks(packIds), openLevelWindow,
                                         [this, name] { closed.push_back(name); });
    }

    Texts closed;
};

TEST_F(RewardWindowTest, PacksOfAKindAddUpAndTheFourthKindBeginsASecondRow) {
    // The two coin packs add up to 150, and 42 is no item and leaves no cell. Four kinds remain,
    // three of them in the first row.
    Open({1000100, 7000001, 1000050, 3000030, 42, 9000002}, true, "gift");
    engine::test::Tap({540, 300});
    EXPECT_FALSE(Find("Tap")) << "the rewards are still appearing";
    EXPECT_EQ(RewardsShown(), (Texts{"coin 150", "hammer 1", "heart_infinite 30 min", "cross 2"}));
    EXPECT_EQ(Find("Row1")->ChildCount(), 3);
    EXPECT_TRUE(closed.empty());

    WaitUntil("the prompt", [] { return bool(Find("Tap")); });
    // The second tap falls on a window that is already closing, and must not run the callback
    // again.
    engine::test::Tap({540, 300});
    engine::test::Tap({540, 300});
    WaitForWindow("LevelWindow");
    EXPECT_EQ(closed, Texts{"gift"});
}

TEST_F(RewardWindowTest, ARewardThatReplacesAnotherRunsBothCallbacksOnce) {
    Open({1000100, 4000001, 5000001, 6000001}, true, "first");
    // Seven frames on, the first reward is still appearing when the second takes its place. Only
    // the hammer is left to collect, but the first one's wish for the level window still holds.
    StepFrames(7);
    Open({7000001}, false, "second");
    EXPECT_EQ(CollectRewards(), Texts{"hammer 1"});
    EXPECT_EQ(closed, (Texts{"first", "second"}));
    WaitForWindow("LevelWindow");
}

TEST_F(RewardWindowTest, AGiftIsIssuedByItsId) {
    EXPECT_THROW(Game().IssueRewardAndOpenWindowByGiftId(42, {}, 1, false), Error);
    // Issued twice over: the gift holds 100 coins and 3 hammers, so 200 and 6 arrive, and the
    // coins go from 900 to 1100.
    Game().IssueRewardAndOpenWindowByGiftId(20015, {}, 2, false);
    EXPECT_EQ(CollectRewards(), (Texts{"coin 200", "hammer 6"}));
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(Game().KnapsackService().GetItemCount(InHammer), 6);
}

// The French prompt is longer than the English one, and covers more of the map.
class RewardOverTheMap : public ShoppingTest, public testing::WithParamInterface<const char*> {
protected:
    RewardOverTheMap() {
        // Must come before the launch, which starts the game in this language.
        systemLanguage = GetParam();
        LaunchAtHome(15);
        map = Game().MapService().LoadedMap();
        map->OnLevelButtonClick().Subscribe(&*map, [this](int level) { tapped.push_back(level); });
    }
    // Scrolls the map until the middle of the level's button is at that point of the screen.
    void PutUnder(Vec2 screen, int level) const {
        map->FlashToLevel(level);
        StepFrames();
        const Camera& camera = map->MapCamera();
        // The distance from the world point now under the screen point to the level. Moving the
        // camera by it brings the level there: if the point shows height 9 and the level is at 12,
        // the camera goes up by 3.
        const Vec2 offset = map->GetLevelPosition(level) - camera.ScreenToWorldPoint(screen);
        map->SetMapCameraPosition(camera.Owner().Position() + offset);
        StepFrames();
        ASSERT_LT(Distance(camera.WorldToScreenPoint(map->GetLevelPosition(level)), screen), 1.f);
    }

    Handle<Map::Map> map;
    std::vector<int> tapped;
};

TEST_P(RewardOverTheMap, TheTapThatClosesItOpensNoLevelBeneath) {
    Game().OpenRewardGetCommonWindow(GameStart::PropIDsToKnapsackItemPacks(std::vector{1000100}), false);
    WaitFor<RewardGetCommonWindow>();
    WaitUntil("the prompt", [] { return bool(Find("Tap")); });
    // Taken while the prompt exists, because the same point is tapped again when the window is
    // gone.
    const Vec2 prompt = Canvas::ScreenCenterOf(*Find("Tap/Text"));
    PutUnder(prompt, 10);

    engine::test::Tap(prompt);
    StepSeconds(1);
    EXPECT_FALSE(Shown<RewardGetCommonWindow>());
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    EXPECT_TRUE(tapped.empty()) << "the map took the tap too";

    // Now that nothing covers it, the same spot is level 10's.
    engine::test::Tap(prompt);
    // This also proves the check above: the button really was under the prompt, so the empty list
    // didn't come from a tap that missed.
    WaitForWindow("LevelWindow");
    EXPECT_EQ(tapped, std::vector{10});
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardOverTheMap, testing::Values("en", "fr"));

} // namespace
} // namespace Tessel::Framework::MatchGame::test
