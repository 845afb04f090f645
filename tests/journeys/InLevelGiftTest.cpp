/*
 * Plays a level on a drawn board and checks the gift offered there in return for a video. The
 * tests announce special pieces to the manager's listeners themselves, then follow the gift
 * through the scripted host's video and impression counts. They cover a reward that is taken, a
 * host with no video, and a level left before the reward arrives.
 */
#include "board/model/items/EliminateItem.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "economy/ads/FreeToolsService.h"
#include "engine/core/Clock.h"
#include "support/board/DrawnLevel.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using namespace EliminateModule::test;

class InLevelGiftTest : public ShoppingTest {
protected:
    InLevelGiftTest() {
        LaunchAtHome(14, [](auto&) { InstallCampaign(DrawLevel(RandomBoard()), 15); });
        EnterLevel(14);
    }
    // As the board announces the level's special pieces.
    static void MakeSpecial(int total) {
        // Only the event is raised: no piece appears on the board, so ItemsOtherThanFruit doesn't
        // change here.
        Eliminate::instance().Manager()->listeners.onPropSynthetic({.bombCount = total}, {1, -3});
    }
    static int ItemsOtherThanFruit() {
        int count = 0;
        // Types are compared by enum order, so whatever sorts after Match6 counts, if it is
        // running.
        for (const auto& item :
             Eliminate::instance().Manager()->GetGridsRoot()->GetAllInChildren<EliminateModule::EliminateItem>())
            count += item->IsRunning() && item->GetItemType() > EliminateModule::EliminateItemType::Match6;
        return count;
    }
    int Offers() const { return host->TimesCounted("2_gameing_videogift_button_imp"); }
};

TEST_F(InLevelGiftTest, TheSecondSpecialPieceOffersOneGiftWhoseVideoPlacesABooster) {
    MakeSpecial(1);
    EXPECT_EQ(Offers(), 0);
    MakeSpecial(2);
    StepSeconds(1.4f);
    Screenshot("gift-trail");
    WaitUntil("the gift", [] { return bool(Find("GiftPack")); }, 5);
    StepSeconds(0.5f);
    Screenshot("gift-waiting");
    host->PlayVideo("lifeReward");
    // Taken before the tap, so that the one extra item afterwards is the booster.
    const int before = ItemsOtherThanFruit();
    Tap("GiftPack/Button");
    StepSeconds(4);
    EXPECT_FALSE(Find("GiftPack"));
    EXPECT_EQ(ItemsOtherThanFruit(), before + 1);
    EXPECT_TRUE(Game().IsWatchLevelBoxVideo());

    MakeSpecial(2); // the count stands still once the level is decided
    EXPECT_EQ(Offers(), 1);
}

TEST_F(InLevelGiftTest, WithoutAVideoThereIsNoGift) {
    host->video = ScriptedHost::Video::None;
    MakeSpecial(2);
    StepSeconds(5);
    EXPECT_FALSE(Find("GiftPack"));
    EXPECT_FALSE(Game().FreeToolService().HavePresent());
}

TEST_F(InLevelGiftTest, ALevelLeftInMidFlightLeavesNothingBehindAndALateRewardPlacesNothing) {
    MakeSpecial(2);
    Game().BackToMainMenu();
    GoHome();
    ExpectError("【incentivead】打点异常"); // the video's event has no level to describe
    // The reward comes only now, with the level already left.
    host->PlayVideo("packageReward");
    StepSeconds(5);
    EXPECT_FALSE(Find("effect_energy_trail") || Find("GiftPack"));

    Clock::Set(Clock::Now().AddHours(1)); // past the video's cool-down
    EnterLevel(14);
    MakeSpecial(2);
    // The host's count runs through the whole test: one offer before leaving and one now.
    EXPECT_EQ(Offers(), 2);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
