#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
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
        Game().OpenRewardGetCommonWindow(GameStart::PropIDsToKnapsackItemPacks(packIds), openLevelWindow,
                                         [this, name] { closed.push_back(name); });
    }

    Texts closed;
};

TEST_F(RewardWindowTest, PacksOfAKindAddUpAndTheFourthKindBeginsASecondRow) {
    Open({1000100, 7000001, 1000050, 3000030, 42, 9000002}, true, "gift");
    engine::test::Tap({540, 300});
    EXPECT_FALSE(Find("Tap")) << "the rewards are still appearing";
    EXPECT_EQ(RewardsShown(), (Texts{"coin 150", "hammer 1", "heart_infinite 30 min", "cross 2"}));
    EXPECT_EQ(Find("Row1")->ChildCount(), 3);
    EXPECT_TRUE(closed.empty());

    WaitUntil("the prompt", [] { return bool(Find("Tap")); });
    engine::test::Tap({540, 300});
    engine::test::Tap({540, 300});
    WaitForWindow("LevelWindow");
    EXPECT_EQ(closed, Texts{"gift"});
}

TEST_F(RewardWindowTest, ARewardThatReplacesAnotherRunsBothCallbacksOnce) {
    Open({1000100, 4000001, 5000001, 6000001}, true, "first");
    StepFrames(7);
    Open({7000001}, false, "second");
    EXPECT_EQ(CollectRewards(), Texts{"hammer 1"});
    EXPECT_EQ(closed, (Texts{"first", "second"}));
    WaitForWindow("LevelWindow");
}

TEST_F(RewardWindowTest, AGiftIsIssuedByItsId) {
    EXPECT_THROW(Game().IssueRewardAndOpenWindowByGiftId(42, {}, 1, false), Error);
    Game().IssueRewardAndOpenWindowByGiftId(20015, {}, 2, false);
    EXPECT_EQ(CollectRewards(), (Texts{"coin 200", "hammer 6"}));
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(Game().KnapsackService().GetItemCount(InHammer), 6);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
