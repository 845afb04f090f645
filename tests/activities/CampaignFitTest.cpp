// The tables that depend on the campaign: its levels must hold what the tasks ask for, and its gifts last to its end.
#include "activities/tasks/TaskData.h"
#include "board/model/level/EliminateLevelData.h"
#include "economy/progress/LevelGiftService.h"
#include "shell/config/ConfigDataService.h"
#include "support/game/GameTest.h"

#include <set>

namespace Tessel::Framework::MatchGame::test {
namespace {

using CampaignFit = GameTest;

// Gathers the kinds from each page, grid and spawner of the level, skipping empty spawner slots.
// They are kept as int so that they can be looked up with the plain numbers of a task's
// subTypeList.
std::set<int> KindsThatFallIn(int level) {
    std::set<int> kinds;
    const auto record = GameStart::Instance().GetEliminateLevelData(level);
    for (const auto& page : record->pages)
        for (const auto& grid : page.grids)
            for (const auto& spawner : grid.spawners)
                if (spawner)
                    for (const auto kind : spawner->itemTypes)
                        kinds.insert(static_cast<int>(kind));
    return kinds;
}

TEST_F(CampaignFit, NoFruitTaskStandsStillForThreeLevels) {
    LaunchAtLevel(7);
    std::map<int, int> levelsWithout;
    for (int level = 1; level <= Game().MaxLevel(); ++level) {
        const std::set<int> kinds = KindsThatFallIn(level);
        for (const TaskRow& task : Game().ConfigDataService().Require<TaskData>()) {
            if (task.type != TaskType::Collect)
                continue;
            // One matching kind is enough for the task to move on.
            const bool advances = std::ranges::any_of(task.subTypeList, [&](int kind) { return kinds.contains(kind); });
            int& run = levelsWithout[task.ID];
            // Counts the levels in a row that don't help this task, starting from 0 for a new ID.
            // Two such levels give 1 and 2 and pass, a third gives 3 and fails, and a helpful
            // level sets it back to 0.
            run = advances ? 0 : run + 1;
            EXPECT_LT(run, 3) << "task " << task.ID << " at level " << level;
        }
    }
}

TEST_F(CampaignFit, ALevelGiftIsNeverFarAway) {
    LaunchAtLevel(7);
    int lastGift = 0;
    for (int level = 1; level <= Game().MaxLevel(); ++level) {
        // Checked before lastGift moves on, so the gap between two gifts may be at most six
        // levels. With lastGift at 0 the first gift must come by level 6, as level 7 would give 7.
        EXPECT_LE(level - lastGift, 6) << "level " << level;
        if (Game().LevelGiftService().HasLevelGift(level))
            lastGift = level;
    }
    EXPECT_LT(lastGift, Game().MaxLevel()) << "winning the last level raises no player level, so it gives no gift";
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
