/*
 * Drives single items and cells of staged boards through birth, hits, covers, falling and
 * collectibles. Most tests lay out a small drawing with Stage, act on an item or cell directly and
 * then step time, because removal and animation finish only in later frames. Results are read from
 * the target counts, the driver's item counts or the picture of the board. The last test plays a
 * level through to its win.
 */
#include "board/model/items/ICollection.h"
#include "engine/render/SpriteRenderer.h"
#include "support/board/ItemKinds.h"
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemTest : public StagedBoardTest {
protected:
    // Keeps the order of the list, which the matchers compare as well.
    static std::vector<Kind> KindsOf(const ItemList& items) {
        std::vector<Kind> kinds;
        for (const auto& item : items)
            kinds.push_back(item->GetItemType());
        return kinds;
    }
};

TEST_F(ItemTest, EveryTemplateMakesItsKindWhichIsBornAndCanBeDestroyed) {
    Stage({"."});
    const auto cell = Cell({0, 0});
    for (const auto kind : KindsWithTemplates()) {
        SCOPED_TRACE(engine::EnumName(kind));
        const auto item = EliminateItem::Take(Driver(), kind);
        EXPECT_EQ(item->GetItemType(), kind);
        cell->Born(item, EliminateRule::IsPropType(kind));
        // A newborn item is busy for a while, so eviction waits until its birth is over.
        ASSERT_TRUE(StepUntil([&] { return !item->IsItemBusy() && item->CanFall(); }, 1));
        item->Evict();
        ASSERT_TRUE(StepUntil([&] { return Driver().GetItemCount(kind) == 0; }, 4));
        // Leaving the driver's count is not enough: the cell must also have given up the layer
        // that the item occupied.
        EXPECT_FALSE(cell->GetItemInLayer(item->GetItemLayer()));
    }
}

TEST_F(ItemTest, AnObstacleShowsEachLifeAndCountsWithTheLast) {
    Stage({"ObstacleThree"}, {{ObstacleOne, 2}});
    const auto crate = Item({0, 0});
    // The target is read before each blow, so it must still be 2 with one life left. Only the
    // third blow brings it to 1 and empties the cell.
    for (const auto* picture : {"crate_3", "crate_2", "crate_1"}) {
        EXPECT_EQ(crate->ShowGO()->Get<engine::SpriteRenderer>()->GetSprite().Name(), picture);
        EXPECT_EQ(Left(ObstacleOne), 2);
        React().TryHammerDestroyOneGridItem(Cell({0, 0}), true);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(Left(ObstacleOne), 1);
    EXPECT_FALSE(Item({0, 0}));
}

TEST_F(ItemTest, ALevelMaySetTheLivesOfSomeItems) {
    auto level = Still({"FireFly ObstacleTwo"}, {{FireFly, 200}});
    for (auto& cell : level.pages[0].grids)
        cell.items[0].customLife = 200;
    Stage(level);
    // Life indexes start at 0, so 200 lives give 199. ObstacleTwo ignores the setting and keeps
    // its own two lives, which gives 1.
    EXPECT_EQ(std::pair(Item({0, 0})->LifeIndex(), Item({0, 1})->LifeIndex()), std::pair(199, 1));
    EXPECT_TRUE(Item({0, 0})->ShowGO()->Get<engine::SpriteRenderer>()->GetSprite());
    React().TryHammerDestroyOneGridItem(Cell({0, 0}), true);
    // A single blow takes one of the 200 lives and already counts, unlike the crate above, which
    // counts with its last life only.
    EXPECT_EQ(Left(FireFly), 199);
}

TEST_F(ItemTest, CoversShieldWhatIsUnderThem) {
    Stage({"1+Locker1+UnderIce 2+Oil1+CoverIce1 ."});
    const auto chained = Cell({0, 0});
    // The returned list names what was hit: the chain alone, neither the piece nor the ice under
    // it.
    EXPECT_THAT(KindsOf(chained->TryNormalDestroy(Match1)), ElementsAre(Locker1));
    // A chained piece still takes part in matches but cannot be swapped, double-tapped or dropped.
    EXPECT_TRUE(chained->CanMatch() && !chained->CanSwitch() && !chained->CanDoubleTap() && !chained->CanFallFrom());

    // A dying cover lets direct hits through, but not those from next door.
    const auto sticky = Cell({0, 1});
    sticky->GetTopCoverItem()->Dying();
    EXPECT_THAT(KindsOf(sticky->TryNormalDestroy(Match1)), ElementsAre(CoverIce1));
    // The same cell that just gave way to a direct hit returns nothing for a match next door.
    EXPECT_THAT(sticky->TryEliminateInfluenceDestroy(Match1), IsEmpty());
    // A blast also reaches what another one holds.
    sticky->GetItemInLayer(Layer::Up1)->LockItem();
    EXPECT_THAT(sticky->TryNormalDestroy(Match1), IsEmpty());
    EXPECT_THAT(KindsOf(sticky->TryPropDestroy(Bomb)), ElementsAre(CoverIce1));

    const auto empty = Cell({0, 2});
    // An empty cell has nothing to match or swap, yet it can receive a new item and grass.
    EXPECT_TRUE(!empty->CanMatch() && !empty->CanSwitch() && empty->EnableGenerateItem() && empty->CanSpreadGrass());
}

TEST_F(ItemTest, FilthTakesABlastAndSpoilsAMatch) {
    auto level = Still({"1 1 1 # 1"}, {{Match1, 10}});
    CellData(level, {0, 0}).items[0].isFilthy = CellData(level, {0, 4}).items[0].isFilthy = true;
    Stage(level);
    // The blast is spent on the filth: the call returns false, and the piece remains and counts as
    // Match1 again.
    EXPECT_FALSE(Item({0, 4})->PropDestroy(false, Bomb));
    EXPECT_EQ(Item({0, 4})->TargetType(), Match1);
    React().SyntheticReactions(Rules().MatchSynthetic(), 0);
    StepSeconds(2);
    EXPECT_EQ(Picture(), Drawing{". . . # 1"});
    // Three pieces match, but the filthy one does not count, so 10 becomes 8.
    EXPECT_EQ(Left(Match1), 8);
    EXPECT_EQ(Driver().GetItemCount(Filth), 0);
}

TEST_F(ItemTest, ADyeBagTakesTheColourOfItsFirstHitAndIsRemovedOnlyOnce) {
    Stage({"DyeBag"});
    const auto bag = Item({0, 0});
    // An uncoloured bag does not react to a blast; only a colour can open it.
    EXPECT_FALSE(bag->EnableDestroy(Bomb));
    bag->NormalDestroy(false, Match4);
    // From now on the item passes for a Match4 piece, while its target is the bag of that colour.
    EXPECT_EQ(std::pair(bag->GetItemType(), bag->TargetType()), std::pair(Match4, DyeOnlyBag4));
    EXPECT_TRUE(bag->EnableDestroy(Match4) && bag->EnableDestroy(Bomb) && !bag->EnableDestroy(Match5));

    bag->ForceDestroy();
    // The bag is already on its way out, so these repeated calls must neither count nor remove it
    // again.
    bag->DestroyItem(true, true);
    bag->DestroyItem(true, true);
    StepSeconds(4);
    EXPECT_EQ(Destroyed(DyeBag), 1);
    EXPECT_EQ(std::pair(Driver().GetItemCount(DyeBag), Driver().GetItemCount(Match4)), std::pair(0, 0));
    Dress({"DyeBag"});
    // The old handle is asked once more: the uncoloured target must be back, with nothing left of
    // the earlier Match4.
    EXPECT_EQ(bag->TargetType(0), DyeOnlyBag);
}

TEST_F(ItemTest, AVaryCellLendsItsKindToPassingPieces) {
    auto level = Still({"1", ".", "."});
    CellData(level, {1, 0}).varyType = Match5;
    Stage(level);
    const auto vary = Cell({1, 0});
    // FallTo returns the item that comes to rest, which need not be the one that fell, so the
    // following steps go on with the returned handle.
    const auto resting = vary->FallTo(Cell({2, 0})->LeaveFrom(Item({2, 0})));
    EXPECT_EQ(resting->GetItemType(), Match5);
    // On the way out the piece gets its own kind back: Match1 went in, rested as Match5 and
    // arrives below as Match1.
    EXPECT_EQ(Cell({0, 0})->FallTo(vary->LeaveFrom(resting))->GetItemType(), Match1);

    React().GenerateItemInGrid(vary, Bomb, false);
    const auto generated = Item({1, 0});
    // A piece generated in the cell was lent nothing, so it leaves as the very same item.
    EXPECT_EQ(vary->LeaveFrom(generated), generated);
}

TEST_F(ItemTest, AFallLockReportsOnceWhenItRunsOutEvenExactly) {
    Stage({"."});
    const auto cell = Cell({0, 0});
    for (const float lock : {1.0f / 60, 2.0f / 60, 0.05f, 0.3f}) {
        // A positive value sets the lock and replaces the one before. If the 9 seconds stayed, no
        // report would come within the loop.
        cell->FallLockCountDown(9);
        cell->FallLockCountDown(lock);
        EXPECT_FALSE(cell->CanFallTo(Layer::Middle));
        int reports = 0;
        // A negative value counts one frame down, and the call returns true in the frame where the
        // lock ends. With frames of a sixtieth of a second the longest lock, 0.3, needs 18 of the
        // 30.
        for (int frame = 0; frame < 30; ++frame)
            reports += cell->FallLockCountDown(-1);
        EXPECT_EQ(reports, 1) << lock;
        EXPECT_TRUE(cell->CanFallTo(Layer::Middle));
    }
}

TEST_F(ItemTest, ARippleSwingsAwayAndComesBackToRest) {
    Stage({"1 2+Locker"});
    // The point passed in lies one unit to the left of the cell, so the piece swings to the right,
    // away from it.
    for (const auto& grid : Driver().GetCurrentGrids())
        grid->Wave(grid->Position() - Vec2(1, 0), 1, 0);
    StepFrames(6);
    EXPECT_GT(Item({0, 0})->GetWaveTransform()->LocalPosition().x, 0.2f);
    // The locked piece does not swing at all.
    EXPECT_EQ(Item({0, 1})->GetWaveTransform()->LocalPosition(), Vec2(0, 0));
    StepSeconds(1);
    EXPECT_EQ(Item({0, 0})->GetWaveTransform()->LocalPosition(), Vec2(0, 0));
}

TEST_F(ItemTest, CollectiblesCountOnceAndKeepToTheirLimits) {
    setup.CollectionInfo = {.MissionId = 7, .Total = 4, .Weight = 100, .Most = 2, .Amount = 3};
    Stage({"1 2 H3 ObstacleOne"});
    auto& creator = Driver().CollectionItemCreator();
    EXPECT_TRUE(Item({0, 0})->IsCollectionActive() && Item({0, 1})->IsCollectionActive() &&
                !Item({0, 2})->HasCollection());
    // Two of the three wanted collectibles are on the board, which is the most allowed at once.
    EXPECT_FALSE(creator.ShouldCreateCollectionItem());

    Item({0, 0})->ForceDestroy();
    StepSeconds(1);
    EXPECT_EQ(std::pair(creator.GetCollectionCounter().MissionId, creator.GetCollectionCounter().Count),
              std::pair(7, 1));
    // Two have been made so far and one was just collected, so there is room for another. Each
    // round replaces the remaining one, which brings the number made to 3 and then to 4.
    for (int born = 2; born < 4; ++born) {
        EXPECT_TRUE(creator.ShouldCreateCollectionItem());
        Item({0, 1})->DestroyCollection();
        Item({0, 1})->BornCollection();
    }
    // Only one is on the board now, so it is the total of 4 that forbids another.
    EXPECT_FALSE(creator.ShouldCreateCollectionItem());

    setup.CollectionInfo.reset();
    Stage({"1"});
    // The reference outlives the new stage, so this also shows that the creator forgets the former
    // mission: the id is -1 and the count 0.
    EXPECT_FALSE(creator.ShouldCreateCollectionItem());
    EXPECT_EQ(std::pair(creator.GetCollectionCounter().MissionId, creator.GetCollectionCounter().Count),
              std::pair(-1, 0));
}

TEST_F(ItemTest, CollectiblesLeftAtTheWinDoNotCount) {
    setup.CollectionInfo = {.MissionId = 7, .Total = 9, .Weight = 0, .Most = 9, .Amount = 3};
    Start({"1 # 2 # 3 # 4 # H6"}, {.moves = 3, .targets = {{ObstacleOne, 1}}, .spawners = false});
    const auto pieces = Driver().GetAllMatchItems();
    const auto carries = [](ItemHandle piece) { return piece->IsCollectionActive(); };
    ASSERT_EQ(std::ranges::count_if(pieces, carries), 3);
    // Collects exactly one of the three carriers by an ordinary hit.
    UseBooster(PropType::Hammer, (*std::ranges::find_if(pieces, carries))->GetContainGrid()->Place());

    // No obstacle stands on the board, so the target is met by hand to bring on the win.
    Driver().FreshTarget(ObstacleOne, -1, false);
    ASSERT_TRUE(StepUntil([&] { return !wins.empty(); }));
    // The two carriers that were still on the board at the win add nothing to the one collected
    // before.
    EXPECT_EQ(Driver().CollectionItemCreator().GetCollectionCounter().Count, 1);
}

} // namespace
} // namespace EliminateModule::test
