/*
 * Plays randomly cluttered boards, one per seed, to see that long chains of reactions come to an
 * end and leave the board in order. RoughLevel builds a playable board and AnySenselessLevel piles
 * arbitrary items on top of one, while MakeMove acts as the player. ForEachSeed must seed both
 * random sources before a board is built, since the layout and the play after it draw from them.
 * The tests then check that the board comes to rest, that a won level finishes, and that a
 * senseless level loads and can be played.
 */
#include "board/model/level/FallRing.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/board/StagedBoardTest.h"

#include <cstdlib>

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;

// Boards that no author would make, thick with every kind of item, on which chains of reactions run into each other.
class RoughPlayTest : public StagedBoardTest {
protected:
    // The upper bound of Range is exclusive, so a list of three gives index 0, 1 or 2. The list
    // must not be empty, as there would be no element to return.
    template <class T>
    T AnyOf(std::initializer_list<T> choices) {
        return choices.begin()[random.Range(0, static_cast<int>(choices.size()))];
    }
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    // Adds an offset to Missle1, so it counts on the kinds from Missle1 to Bomb6 being numbered
    // without foreign kinds between them. The + 1 brings Bomb6 itself into the draw.
    Kind AnySpecial() { return OneIn(6) ? Exchange : Missle1 + random.Range(0, Bomb6 - Missle1 + 1); }

    // Expects the cell to hold an item already, because it overwrites items[0]. The first three
    // branches exclude one another: a special piece in 1/6 of cells, an obstacle in 5/36, a cover
    // in 25/288. The four draws after them are independent, so one cell can gain a ground layer, a
    // wall and a varyType together.
    void Clutter(EliminateLevelData& level, EliminateGridData& cell) {
        auto& items = cell.items;
        if (OneIn(6))
            items[0].itemType = AnySpecial();
        else if (OneIn(6))
            items[0].itemType = AnyOf({ObstacleTwo, MoveStone2, MoveStaticStone1, HardStone1, ObstacleOne3,
                                       Obstacle2One, RandomEgg2, MatchStep1_5, CountdownBomb4_30, FireFly, Generator3,
                                       Shooter, Scallop, DoughNut, DyeBag, VirusSpawner});
        else if (OneIn(8))
            items.push_back({.itemType = AnyOf({Locker, CoverIce2, CoverIce1, Oil1, Virus, DevilAngel})});
        if (OneIn(5))
            items.push_back({.itemType = AnyOf({Grass, UnderIce, UnderVirus})});
        if (OneIn(25))
            AddWall(level, cell.Place(), AnyOf({Side::Left, Side::Down}));
        if (OneIn(60))
            cell.varyType = Match6;
    }

    // The targets are set far beyond what ten moves can collect, so that a win does not cut the
    // play short. BonusTimeAlwaysEnds replaces them with one that is quickly met.
    EliminateLevelData RoughLevel() {
        auto level =
            DrawLevel(RandomBoard(), {.moves = 99, .targets = {{Match1, 9999}, {DoughNut, 999}, {FireFly, 999}}});
        auto& page = level.pages[0];
        for (auto& cell : page.grids) {
            Clutter(level, cell);
            // Rows are counted from the bottom, so hIndex 0 is the lowest row, and DoughNut pieces
            // get their way out downwards there.
            if (cell.hIndex == 0)
                *cell.exits[Index(Side::Down)] = {Side::Down, {DoughNut}};
        }
        // Clutter can place both RandomEgg2 and Generator3, and these entries are keyed to those
        // two kinds.
        level.generateDatas = {{RandomEgg2, {Bomb2, MoveStone1}, {1, 1}, {Random}, 2, {Missle3, Locker1}, {1, 1}},
                               {.destroyType = Generator3, .mustTypes = {Horizon1, Match6}}};
        // Has to be filled on every board, because AnySenselessLevel writes through it without
        // checking.
        level.magicChargeData = EliminateMagicChargeData{100, {Exchange}, 50};
        if (OneIn(2))
            page.roads = {{{2, 2, 2, 2}, {1, 2, 3, 4}}};
        if (OneIn(2)) {
            // These four cells form a two by two block. Whatever Clutter put into them is cleared
            // first, so that the cake does not share its cells with other items.
            const std::vector<GridPlace> parts{{5, 6}, {5, 7}, {4, 6}, {4, 7}};
            for (const auto place : parts)
                CellData(level, place).items.clear();
            AddController(level, BigCake, BigCakeListener1, parts);
        }
        return level;
    }

    // Two special pieces if any lie side by side, else a booster or the hint.
    bool MakeMove() {
        // Takes the first pair found in grid order and compares rightwards, so pairs lying one
        // above the other are not looked for.
        for (const auto& grid : Driver().GetCurrentGrids()) {
            const auto other = grid->GetNeiberByDirection(Side::Right);
            // The neighbour is null at the edge of the board. Testing the handle first also
            // protects the use of other further down, which is reached only when both cells
            // passed.
            const auto isSpecial = [](GridHandle cell) {
                return cell && cell->CanSwitch() && EliminateRule::IsPropType(KindAt(cell->Place()));
            };
            if (isSpecial(grid) && isSpecial(other) && !grid->ExistClapBoard(Side::Right)) {
                DragCell(grid->Place(), other->Place());
                return true;
            }
        }
        // Both draws are made before the place is tested. If the hammer cannot be used there, the
        // move falls through to the hint instead of trying another place.
        if (OneIn(4)) {
            const auto booster = AnyOf({PropType::Hammer, PropType::Cross});
            const GridPlace place = AnyPlace();
            if (Driver().TryHammerButtonDestroy(Cell(place))) {
                // The booster is handed out just before its use, so the move does not depend on
                // what the player owns.
                Facade().ChangePropCount(booster, 1);
                UseBooster(booster, place);
                return true;
            }
        }
        // A hint that is no match names a piece to set off by a double tap. Without any hint the
        // result is false, which ends the loop of moves in the test.
        const auto hint = Rules().FindMostHint();
        if (hint && hint->isMatch)
            DragCell(hint->switchFromGrid->Place(), hint->switchToGrid->Place());
        else if (hint)
            DoubleTapCell(hint->switchFromGrid->Place());
        return hint.has_value();
    }

    // Whatever passes validation: any kind of item in any role. Falls that lead round a ring are drawn again.
    EliminateLevelData SenselessLevel() {
        // Follows the direction stored in the cell itself, which is the value AnySenselessLevel
        // turns at random. An empty result means that no ring was found.
        const auto ownDirection = [](const EliminateGridData& cell) { return cell.direction; };
        auto level = AnySenselessLevel();
        while (!FindFallRing(level.pages[0], ownDirection).empty())
            level = AnySenselessLevel();
        return level;
    }

    // Starts from a rough level and adds to it, so a cell may carry several items that make no
    // sense together. Each addition is drawn on its own, and one cell can get all of them.
    EliminateLevelData AnySenselessLevel() {
        auto level = RoughLevel();
        auto& page = level.pages[0];
        for (auto& cell : page.grids) {
            if (OneIn(5))
                cell.items.push_back({.itemType = AnyItem(), .isFilthy = OneIn(3), .customLife = 1});
            if (OneIn(30))
                cell.items.push_back({.itemType = Train, .pathH = {AnyPlace().h, 0}, .pathW = {AnyPlace().w, 0}});
            if (OneIn(30))
                cell.items.push_back({.itemType = AnyItem(), .collectData = {Match1 + random.Range(0, 5), 2}});
            if (OneIn(30))
                cell.varyType = AnyItem();
            if (OneIn(30))
                *cell.portal = {Side::Down, Side::Down, AnyPlace().h, AnyPlace().w, true};
            if (OneIn(30))
                cell.direction = AnyOf({Side::Up, Side::Left, Side::Right});
        }
        SpawnerData(level, {8, 4}) = {{AnyItem(), None}, Side::Down, {AnyItem(), Match1}, {1, 3}};
        AddController(level, AnyItem(), AnyItem(), {{1, 1}, {7, 3}});
        page.hideDatas = {{AnyPlace().h, AnyPlace().w, {AnyItem()}}};
        level.generateDatas.push_back({Match2, {AnyItem()}, {1}, {AnyItem()}});
        level.magicChargeData->magicChargeTools = {AnySpecial()};
        return level;
    }

    // Assumes a board of nine by nine. Braces evaluate from left to right, so the row is always
    // drawn before the column and a seed gives the same place again.
    GridPlace AnyPlace() { return {random.Range(0, 9), random.Range(0, 9)}; }

    // A third of the draws come from a list of kinds, the others from the whole enumeration.
    // Numbers without an asset path, and ClapBoard, Line and Ghost, are drawn again by recursion.
    // That repeats the one in three chance too, so the listed kinds turn up in more than a third
    // of the results.
    Kind AnyItem() {
        if (OneIn(3))
            return AnyOf({Train, TrainTail, Linker, LinkListener, Collector, DevilAngel, Shooter, DyeBag, Letter,
                          BigCake, FruitBowlListener, Grass, Virus, Generator3, PlaceHolder, Exchange});
        const auto kind = None + random.Range(1, ITEM_TYPE_COUNT);
        const bool isItem = !EliminateItemData::GetItemAssetBasePath(kind).empty() && kind != ClapBoard && kind != Line;
        return isItem && kind != Ghost ? kind : AnyItem();
    }

    // For more boards, or others: TESSEL_ROUGH_BOARDS=500 TESSEL_ROUGH_SEED=1000
    void ForEachSeed(const std::function<void()>& play) {
        // An unset variable gives the usual value, while text that is not a number becomes 0
        // through atoi. With 500 boards from seed 1000 the seeds run from 1000 to 1499.
        const auto setting = [](const char* name, int usual) {
            return std::getenv(name) ? std::atoi(std::getenv(name)) : usual;
        };
        const int first = setting("TESSEL_ROUGH_SEED", 1);
        for (int seed = first; seed < first + setting("TESSEL_ROUGH_BOARDS", 3); ++seed) {
            // Adds the seed to every failure message inside the loop, so that a failing board can
            // be played again alone.
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // This stream serves the fixture's own choices, and the next line seeds the engine's
            // shared one. Reseeding both for each board makes a seed repeatable without the boards
            // before it.
            random = engine::RandomStream(seed);
            engine::Random::Seed(seed);
            play();
        }
    }

    engine::RandomStream random;
};

TEST_F(RoughPlayTest, EveryChainRunsOutAndLeavesNothingLockedOrLost) {
    ForEachSeed([this] {
        Start(RoughLevel());
        // Stops after ten moves, on a loss, or when MakeMove finds nothing to do. The loss is
        // tested first, so no move is made on a lost board.
        for (int move = 0; move < 10 && !Driver().IsGameLose() && MakeMove(); ++move) {
            // Half of the time the player does not wait.
            if (OneIn(2))
                StepFrames(random.Range(1, 60));
            else
                Settle();
        }
        EXPECT_GT(Score(), 0);
        // Until the slowest effect has faded, and whatever the end of the turn set off has settled.
        EXPECT_TRUE(StepUntil([] { return Driver().IsAtRest() && Leftovers().empty(); }, 60)) << Leftovers();
        EXPECT_EQ(FindFaultsOfBoard(), "") << engine::Join(Picture(), "\n");
    });
}

// Takes away the single Match1 directly, so the win comes with the moves unspent and the bonus has
// plenty to work through. The test then waits for the win to be reported.
TEST_F(RoughPlayTest, BonusTimeAlwaysEnds) {
    ForEachSeed([this] {
        auto level = RoughLevel();
        level.countDown = 12;
        level.targets = {{Match1, 1}};
        Start(level);
        Driver().FreshTarget(Match1, -1, false);
        EXPECT_TRUE(StepUntil([this] { return !wins.empty(); }, 120)) << Leftovers();
    });
}

TEST_F(RoughPlayTest, ASenselessLevelPlaysWithoutAnError) {
    ForEachSeed([this] {
        // A failed ASSERT returns from this lambda only, so the remaining seeds are still played.
        ASSERT_EQ(Load(SenselessLevel()), LoadingState::OK);
        SkipPrompt();
        // Anything may stand on it, so the test does not wait for rest.
        for (int move = 0; move < 8; ++move) {
            // Sets off a cross at a random cell rather than making a move, since a senseless board
            // may offer none. The turn is ended by hand after a fixed time.
            React().CrossReaction(Cell(AnyPlace()));
            StepSeconds(0.7f);
            EndTurn();
        }
    });
}

} // namespace
} // namespace EliminateModule::test
