/*
 * Checks how results turn into stars, how the best result and the counts of failures are kept, and
 * how level gifts and function unlocks follow from the tables. The tests call the services of a
 * launched game directly, without playing a board, and use Restart to tell stored state from state
 * held in memory. Settings and table overrides have to be in place before the launch that reads
 * them. The player level ties much of it together: it decides which levels pass as won, which
 * failures count and what the map's records report.
 */
#include "activities/starbox/StarBoxService.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/FunctionUnlockService.h"
#include "economy/progress/IssueLevelGiftRewardFlowProcessor.h"
#include "economy/progress/LevelData.h"
#include "economy/progress/LevelDataSource.h"
#include "economy/progress/LevelGiftService.h"
#include "economy/progress/LevelService.h"
#include "engine/assets/Assets.h"
#include "shell/prefs/PresistentObject.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class ProgressTest : public GameTest {
protected:
    static LevelService& Levels() { return Game().LevelService(); }
    static std::pair<int, int> Best(int level) {
        const PassLevelInfo best = Levels().GetPassLevelInfoPo(level).Get();
        return {best.stars, best.score};
    }
};

TEST_F(ProgressTest, AScoreRatesByTheSecondAndThirdThreshold) {
    LaunchAtLevel(6);
    const LevelRow& row = *Levels().GetLevelDataItem(6);
    // Scores on both sides of each threshold: a threshold belongs to the higher rating, and even a
    // score of 0 earns one star.
    const std::pair<int, int> cases[] = {
        {0, 1}, {row.TwoStars - 1, 1}, {row.TwoStars, 2}, {row.ThreeStars - 1, 2}, {row.ThreeStars, 3}};
    for (const auto& [score, stars] : cases)
        EXPECT_EQ(Levels().GetStarCount(6, score), stars) << score;
    // A level without a row has no thresholds to compare with, so even a huge score stays at one
    // star.
    EXPECT_EQ(Levels().GetStarCount(100000, 1 << 30), 1);
}

TEST_F(ProgressTest, TheBestResultIsKeptAndOnlyNewStarsReachTheStarBox) {
    LaunchAtLevel(8);
    // Copied, because the thresholds are read again after Restart() and shouldn't depend on the
    // first game's table.
    const LevelRow row = *Levels().GetLevelDataItem(8);
    Levels().OnGameWinned(8, row.TwoStars - 1);
    EXPECT_EQ(Best(8), std::pair(1, row.TwoStars - 1));
    Levels().OnGameWinned(8, row.ThreeStars);
    Levels().OnGameWinned(8, row.TwoStars);
    // The wins rate 1, 3 and 2 stars. The box receives 1, then the 2 that are new, then none,
    // which makes 3; adding up all the results would make 6.
    EXPECT_EQ(Game().StarBoxService().StarNum(), 3);

    Restart();
    EXPECT_EQ(Best(8), std::pair(3, row.ThreeStars));
    // Level 5 lies below the player level, so it passes as won with three stars and a score of 0.
    // Level 9 hasn't been reached and has neither.
    EXPECT_EQ(Best(5), std::pair(3, 0)) << "passed without a record";
    EXPECT_EQ(Best(9), std::pair(0, 0));
}

TEST_F(ProgressTest, RetriesCountForThePlayerLevelUntilItRises) {
    LaunchAtLevel(6);
    Levels().OnLevelFailed(6, GameLoadingType::RetryGameFail);
    Levels().OnLevelFailed(6, GameLoadingType::RetryGameFail);
    Levels().OnLevelFailed(6, GameLoadingType::RetryGame);
    // Level 5 isn't the player's level, so this retry is ignored. The Game type below is no kind
    // of failure: it is logged and counted nowhere.
    Levels().OnLevelFailed(5, GameLoadingType::RetryGame);
    Levels().OnLevelFailed(6, GameLoadingType::Game);
    EXPECT_TRUE(Logged("出现了不明失败类型[Game]"));
    Restart();
    EXPECT_EQ(Levels().GetCurrentLevelFailedTimes(), 2);
    EXPECT_EQ(Levels().GetCurrentLevelRetryTimes(), 1);
    // The counts belong to one player level, so moving on from 6 to 7 starts them at zero.
    Prefs().SetPlayerLevel(7);
    EXPECT_EQ(Levels().GetCurrentLevelFailedTimes(), 0);
}

TEST_F(ProgressTest, TheMapsRecordsFollowThePlayerAndStayInRange) {
    settings.push_back("MaxLevel=7");
    LaunchAtLevel(6);
    LevelDataSource source(Game().LevelMapData());
    EXPECT_FALSE(source.GetLevelData(0));
    EXPECT_FALSE(source.GetLevelData(8));
    // Level 7 has a record although the player is at 6. The record takes the player level when it
    // is asked for, so the same source reports 7 after the change below.
    EXPECT_EQ(source.GetLevelData(7)->PlayerLevel, 6);
    Prefs().SetPlayerLevel(7);
    EXPECT_EQ(source.GetLevelData(7)->PlayerLevel, 7);
}

TEST_F(ProgressTest, ALevelGiftIsOwedUntilTheChainGrantsItOnce) {
    LaunchAtHome(6, [](auto&) {
        // Level 5 points at a gift that exists, level 6 at a number without a reward row.
        Assets::Override("tables/LevelGiftData.json",
                         R"([{"level": 5, "GiftConfigure": 20005}, {"level": 6, "GiftConfigure": 42}])");
    });
    LevelGiftService& gifts = Game().LevelGiftService();
    IssueLevelGiftRewardFlowProcessor step;
    EXPECT_FALSE(step.NeedToProcess());
    gifts.OweLevelGift(6);
    EXPECT_FALSE(step.NeedToProcess()) << "its gift has no row";
    gifts.OweLevelGift(5);
    ASSERT_TRUE(step.NeedToProcess());

    step.Process();
    // The player starts with 900 coins and the gift holds 100. Its second reward is the infinite
    // life, hence the res_count of 2 in the event.
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(Game().PlayerLifeService().Inifite());
    EXPECT_EQ(
        host->EventsOf("resget").front(),
        R"({"event_page":"activity_page","activity_id":"9","activity_loop":"1","activity_progress":"1",)"
        R"("model":"tutor","res_source":"9","res_count":"2","res_type":"coins","res_handle":"get","coins":"100"})");
    // The step has granted its goods but holds up the chain until the reward window is closed.
    EXPECT_FALSE(step.IsDone());
    CloseFrontWindow();
    EXPECT_TRUE(step.IsDone());
    EXPECT_FALSE(step.NeedToProcess());
    // Granting clears the debt, so a second call returns nothing and leaves the coins alone.
    EXPECT_TRUE(gifts.GrantOwedLevelGift().empty());
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ProgressTest, AFunctionUnlocksAtItsNumberAndForItsKindOfCondition) {
    LaunchAtLevel(6, [](auto&) {
        Assets::Override("tables/FunctionUnlockData.json", R"([{"id": 1002, "UnlockCondictionNum": 10}])");
    });
    const FunctionUnlockService& unlocks = Game().FunctionUnlockService();
    EXPECT_FALSE(unlocks.FunctionUnlock(1002, 0, 9));
    EXPECT_TRUE(unlocks.FunctionUnlock(1002, 0, 10));
    // The row names no kind of condition and answers to kind 0, so kind 1 stays locked even at the
    // right number. An id without a row is locked too.
    EXPECT_FALSE(unlocks.FunctionUnlock(1002, 1, 10));
    EXPECT_FALSE(unlocks.FunctionUnlock(1003, 0, 10));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
