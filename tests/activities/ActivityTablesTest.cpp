// Finds the dangling ids and the counts that don't fit their windows in the shipped tables.
#include "activities/bonus/DailyBonusData.h"
#include "activities/collection/MissionData.h"
#include "activities/common/ActivityTools.h"
#include "activities/lottery/LotteryData.h"
#include "activities/rush/RushData.h"
#include "activities/starbox/StarBoxData.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/shop/StorePackageData.h"
#include "shell/config/ConfigDataService.h"
#include "shell/config/SpriteData.h"
#include "shell/language/ViewModuleExtension.h"
#include "support/game/ActivityTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

// The helpers are static and report through gtest, so a failed ASSERT inside one returns from that
// helper alone: a missing pack or gift is reported and the caller's loop goes on to the next id.
class ActivityTables : public ActivityTest {
protected:
    void SetUp() override { LaunchAtLevel(7); }

    template <class T>
    static const T& Table() {
        return Game().ConfigDataService().Require<T>();
    }
    static void ExpectSprite(int id) { EXPECT_TRUE(ActivityTools::SpriteOf(id)) << "sprite " << id; }
    static void ExpectText(int id) { EXPECT_NE(ViewModuleExtension::GetLocalText(id), "") << "text " << id; }
    static void ExpectPack(int id) {
        const KnapsackItemRow* pack = Game().KnapsackItemData().GetItem(id);
        // A fatal check, since the icon is read through this pointer on the next line.
        ASSERT_TRUE(pack) << "pack " << id;
        ExpectSprite(pack->icon);
    }
    static void ExpectGift(int id, std::size_t mostPacks) {
        const RewardItemRow* gift = Game().RewardItemData().GetItem(id);
        ASSERT_TRUE(gift) << "gift " << id;
        // An empty gift fails just as one with more packs than mostPacks does.
        EXPECT_TRUE(!gift->propIDs.empty() && gift->propIDs.size() <= mostPacks) << "gift " << id;
        for (const int pack : gift->propIDs)
            ExpectPack(pack);
    }
};

TEST_F(ActivityTables, ActivitiesAndTheirTasks) {
    for (const ActivityRow& row : Table<ActivityData>()) {
        SCOPED_TRACE(row.name);
        const Activity& activity = ActivityOf(row.ID);
        ExpectText(row.language);
        ExpectText(row.describe);
        ExpectSprite(row.icon);
        ExpectSprite(row.background);
        // The count is held against the ids that the row lists, so a listed task without a row
        // shows as a smaller count. It is fatal and ends the whole test, so the activities after a
        // broken one are not looked at.
        ASSERT_EQ(activity.TaskCount(), std::ssize(row.taskSequences)) << "a task has no row";
        for (int index = 0; index < activity.TaskCount(); ++index) {
            const Task& task = activity.GetTaskByIndex(index);
            EXPECT_GT(task.TargetNumber(), 0);
            EXPECT_NE(task.TaskType(), TaskType::CollectCoins) << "the board reports no bonus coins";
            ExpectSprite(task.IconId());
            // Tasks in the daily window may give a single pack, those in other windows up to
            // three.
            ExpectGift(task.GiftID(), row.window == DailyWindowKind ? 1 : 3);
        }
        for (const int sub : row.subActivityList)
            EXPECT_TRUE(Table<ActivityData>().GetItem(sub)) << "sub-activity " << sub;

        // Indexed by row.window. Kind 0 fails for any activity; 1 needs exactly four tasks and 2
        // exactly one; 3 needs either a negative position or tasks in threes with at least one
        // sub-activity, so 6 tasks pass and 4 don't; 4 needs a mission row that names the
        // activity.
        const bool fitsWindow[] = {false, activity.TaskCount() == 4, activity.TaskCount() == 1,
                                   row.position < 0 ||
                                       (activity.TaskCount() % 3 == 0 && activity.SubActivityCount() > 0),
                                   Table<MissionData>().GetItemByAcitivityId(row.ID) != nullptr};
        // Must come before the lookup, as a window past the last kind would read beyond the array.
        ASSERT_LT(row.window, std::ssize(fitsWindow));
        EXPECT_TRUE(fitsWindow[row.window]);
    }
    for (const MissionRow& mission : Table<MissionData>()) {
        EXPECT_LE(mission.ExchangeInfos.size(), 6u);
        for (const CollectionExchangeInfo& entry : mission.ExchangeInfos)
            ExpectGift(entry.giftConfigureID, 1);
    }
}

TEST_F(ActivityTables, Promotions) {
    EXPECT_EQ(Table<RushData>().ItemCount(), 3);
    int amount = 0;
    for (const RushRow& row : Table<RushData>()) {
        // The exchange hands back the previous row's amount and stores this one, so the amounts
        // must rise strictly from row to row. Starting at 0, it also makes the first amount
        // positive.
        EXPECT_GT(row.amount, std::exchange(amount, row.amount));
        EXPECT_LE(row.propIDs.size(), 3u);
        ExpectSprite(row.icon);
        for (const int id : row.propIDs)
            ExpectPack(id);
        // The range relies on the order of the enumerators: a kind placed between PreBomb and
        // PreSame is accepted here without further change.
        for (const KnapsackItemRow* pack : GameStart::PropIDsToKnapsackItemPacks(row.propIDs))
            EXPECT_TRUE(pack->Kind() >= KnapItemType::PreBomb && pack->Kind() <= KnapItemType::PreSame);
    }

    // A set drops repeats, so among eight rows two that share a position leave another one empty,
    // and the comparison below fails.
    std::set<int> positions;
    for (const LotteryRow& row : Table<LotteryData>()) {
        ExpectPack(row.reward);
        EXPECT_TRUE(row.weights > 0 && row.ID >= 1 && row.ID <= 8);
        positions.insert(row.position);
    }
    EXPECT_EQ(positions, (std::set{1, 2, 3, 4, 5, 6, 7, 8}));

    ExpectGift(Table<StarBoxData>().GetItem(1)->GiftConfigureID.at(0), 3);
    for (int day = 1; day <= 7; ++day) {
        const DailyBonusRow* row = Table<DailyBonusData>().GetItem(day);
        ASSERT_TRUE(row) << "day " << day;
        // The seventh day may give up to three packs, the six before it one.
        ExpectGift(row->propID, day == 7 ? 3 : 1);
        ExpectSprite(row->UnavailableDayIcon);
    }
    // Packages of other types are passed over; only those on sale are held to four packs.
    for (const StorePackageRow& package : Table<StorePackageData>())
        if (package.Type == StorePackageRow::OnSalePacket)
            ExpectGift(package.GiftConfigureId, 4);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
