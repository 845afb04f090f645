/*
 * Takes the obstacles one by one through hits, hammer blows and ended turns, and checks what is
 * left on the board. Hammer and Hit wait half a second after each blow, as the blows need time to
 * take effect; tests that leave out the wait do so to show what happens to a second blow that
 * comes too soon. Most tests stage a still board and drive the reactions directly, while a few
 * start a full game to include the turn. Leftovers() must be empty wherever it is asked.
 */
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

class ObstaclesTest : public StagedBoardTest {
protected:
    static void Hammer(GridPlace place, int blows = 1) {
        for (; blows > 0; --blows) {
            // The flag decides whether the blow is struck or only asked about. The striking table
            // below uses both.
            React().TryHammerDestroyOneGridItem(Cell(place), true);
            StepSeconds(0.5f);
        }
    }

    // A direct hit, as from a match on the cell.
    static void Hit(ItemHandle item, Kind kind = Match1) {
        item->NormalDestroy(false, kind);
        StepSeconds(0.5f);
    }
};

TEST_F(ObstaclesTest, AVirusDevoursOneNeighbourThatNothingProtects) {
    auto level = Still({"# 1 #", "2+Locker Virus 3", "# . #"});
    AddWall(level, {1, 1}, Side::Up);
    Stage(level);
    // Of the four neighbours, the upper is behind a wall, the left is chained and the lower is
    // empty, so only the 3 can be taken. The second call finds nothing more, and the count stays
    // at 2.
    React().VirusSpread(true);
    StepSeconds(2);
    EXPECT_THAT(Picture(), ElementsAre("# 1 #", "2+Locker Virus Virus", "# . #"));
    React().VirusSpread(true);
    EXPECT_EQ(Driver().GetItemCount(Virus), 2);
    EXPECT_EQ(Leftovers(), "");
}

TEST_F(ObstaclesTest, AVirusGrowsAfterAMoveOnlyIfNoneWasHit) {
    Start(Still({"H1 # # # # #", "H2 Virus # # # #", "# # # Virus 3 4"}));
    // The line piece runs into the virus beside it, and since one was hit, the other does not
    // grow: 2 become 1. On the second board the shot meets none, and 1 becomes 2.
    Fire({1, 0});
    EXPECT_EQ(Driver().GetItemCount(Virus), 1);
    Start(Still({"H1 # H2 # # #", "# # # Virus 3 4"}));
    Fire({1, 0});
    EXPECT_EQ(Driver().GetItemCount(Virus), 2);
}

TEST_F(ObstaclesTest, AnUnderVirusGrowsUnderAnythingAndRaisesItsTarget) {
    Stage({"1+UnderVirus ObstacleOne+UnderIce"}, {{UnderVirus, 1}});
    // The first call takes the cell with the obstacle and the ice, the second finds no cell left.
    // The target rises by one with the new virus, from 1 to 2.
    React().UnderVirusSpread();
    React().UnderVirusSpread();
    EXPECT_EQ(Picture(), Drawing{"UnderVirus+1 UnderVirus+UnderIce+ObstacleOne"});
    EXPECT_EQ(Left(UnderVirus), 2);
}

TEST_F(ObstaclesTest, AVirusSpawnerOpensAfterItsMovesEvenWhenItComesFromThePool) {
    Stage({"1 Virus1 3", "VirusSpawner 2 4"});
    const auto spawner = Item({0, 0});
    const int moves = spawner->Traits().interactionCountDown;
    // Uses up one move of the countdown before the board is dressed again. The assertion below
    // shows that the same object comes back, so it must begin counting anew.
    EndTurn();
    Dress({"1 Virus1 3", "VirusSpawner 2 4"});
    ASSERT_EQ(Item({0, 0}), spawner);
    // One turn short of the full count, nothing may have opened yet.
    for (int move = 1; move < moves; ++move)
        EndTurn();
    EXPECT_EQ(Driver().GetItemCount(Virus), 0);
    EndTurn();
    StepSeconds(1.5f);
    // The spawner opens over a square of two by two: the pieces in it are covered, and the Virus1
    // becomes a full one.
    EXPECT_THAT(Picture(), ElementsAre("1+Virus Virus 3", "Virus 2+Virus 4"));
    EXPECT_EQ(Leftovers(), "");
}

TEST_F(ObstaclesTest, AShooterTurnsEachMoveAndFiresOverHolesWhenItsLivesLoop) {
    Stage({"# # # 5 #", "1 # 2 Shooter 4"});
    const auto shooter = Item({0, 3});
    EndTurn();
    for (int life = 0; life < shooter->TotalLifeCount(); ++life)
        Hit(shooter);
    // After one turn it points left. The shot clears the 2 and, beyond the hole, the 1, while the
    // pieces above and to the right stay.
    EXPECT_THAT(Picture(), ElementsAre("# # # 5 #", ". # . Shooter 4"));
    EXPECT_EQ(shooter->LifeIndex(), shooter->TotalLifeCount() - 1);
}

TEST_F(ObstaclesTest, AScallopHealsAfterAMoveWithoutAHit) {
    Stage({"Scallop"});
    Hit(Item({0, 0}));
    EndTurn();
    // The turn in which it was hit brings no healing, the next one does.
    EXPECT_EQ(Item({0, 0})->LifeIndex(), 1);
    EndTurn();
    EXPECT_EQ(Item({0, 0})->LifeIndex(), 2);
}

TEST_F(ObstaclesTest, ADevilAngelJumpsEatsAndChangesFaceOnceAMove) {
    Stage({"DevilAngel 1 2 3 4 5 6 1 2"});
    const auto bird = Item({0, 0}, Layer::Top);
    for (int move = 1; move <= 4; ++move) {
        EndTurn();
        StepSeconds(0.3f);
        // It starts as an angel, so it is a devil after moves 2 and 4. Its new cell must hold no
        // ordinary piece beside it.
        EXPECT_EQ(bird->IsDevil(), move % 2 == 0);
        EXPECT_EQ(bird->GetContainGrid()->GetTopCoverItem(), bird);
        EXPECT_FALSE(bird->GetContainGrid()->GetMatchItem());
        // At most one piece is eaten per move, so at least 7 are left after the first and 4 after
        // the fourth. The check after the loop makes sure that some were.
        EXPECT_GE(Driver().GetAllMatchItems().size(), 8u - move);
    }
    EXPECT_LT(Driver().GetAllMatchItems().size(), 8u);
    EXPECT_EQ(Leftovers(), "");
}

TEST_F(ObstaclesTest, ALetterIsCollectedWithTheLastIceOverIt) {
    auto level = Still({"1 2"}, {{Letter, 3}});
    // The letter's shape is set on the record before staging, because the controller is built from
    // it.
    AddController(level, Letter, UnderIce, {{0, 0}, {0, 1}}).controllerType = Letter2x1;
    Stage(level);
    const auto letter = Item({0, 0}, Layer::Down1)->GetItemController();
    EXPECT_EQ(letter->TotalLifeCount(), 4);
    EXPECT_EQ(letter->Owner().LocalRotation(), -90);
    EXPECT_LT(engine::Distance(letter->Position(), Cell({0, 0})->Position() + engine::Vec2(0.64f, 0)), 0.001f);

    // Each of the two cells needs two blows, which makes the four lives. After three the target is
    // still 3, and only the last one lets the letter fly off and count.
    Hammer({0, 0}, 2);
    Hammer({0, 1});
    EXPECT_EQ(Left(Letter), 3);
    Hammer({0, 1});
    StepSeconds(3);
    EXPECT_EQ(Left(Letter), 2);
    EXPECT_EQ(Driver().GetItemCount(Letter), 0);
}

TEST_F(ObstaclesTest, AFruitBowlTakesTheHitsOfItsPartsAndTheyGoWithIt) {
    auto level = Still({"FruitBowl .", ". ."}, {{FruitBowl, 2}});
    AddController(level, FruitBowl, FruitBowlListener, {{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    Stage(level);
    const auto bowl = Item({0, 0})->GetItemController();
    EXPECT_EQ(Driver().GetItemCount(FruitBowl), 1);
    for (int hit = 0; hit < bowl->TotalLifeCount(); ++hit) {
        EXPECT_EQ(Left(FruitBowl), 2);
        // The hits alternate between (0, 1) and (1, 1), never on the part that was asked for the
        // bowl, so they must all draw on the same lives.
        Hit(Item({hit % 2, 1}));
    }
    StepSeconds(3);
    EXPECT_THAT(Picture(), ElementsAre(". .", ". ."));
    EXPECT_EQ(Left(FruitBowl), 1);
    EXPECT_EQ(Leftovers(), "");
}

TEST_F(ObstaclesTest, ATrainMovesOneCellForEachHitAndLeavesAtItsDestination) {
    auto level = Still({"# 5 # #", "Train 1 Generator3 TrainTarget"}, {{Train, 2}});
    auto& record = CellData(level, {0, 0}).items[0];
    record.pathH = {0, 0, 0};
    // The path is written from the destination back to the first step, here columns 3, 2 and 1.
    record.pathW = {3, 2, 1};
    *CellData(level, {1, 1}).portal = {Side::Down, Side::Down, 0, 3, true};
    Stage(level);
    const auto train = Item({0, 0});
    // No time passes between this hit and the next, and the two together move the train only one
    // cell.
    train->NormalDestroy(false, Match1);
    Hit(train);
    EXPECT_EQ(Picture().back(), ". Train Generator3 TrainTarget");
    EXPECT_EQ(train->Position(), Cell({0, 1})->Position());
    EXPECT_FALSE(Cell({1, 1})->ExistPortal());
    Hit(train);
    Hit(train);
    StepSeconds(2);
    EXPECT_EQ(Picture().back(), ". . . .");
    EXPECT_EQ(Left(Train), 1);
    // The generator stood in the way and is gone, so the train clears the cells that it enters.
    EXPECT_EQ(Driver().GetItemCount(Generator3), 0);
}

TEST_F(ObstaclesTest, ADestroyedEggLeavesOneItemAndSendsOthersToDifferentCells) {
    auto level = Still({"RandomEgg1 1 2 . X 3+Locker"});
    level.generateDatas = {{RandomEgg1, {Ghost}, {1}, {None, Bomb, Random}, 5, {Missle}, {1}}};
    Stage(level);
    Hammer({0, 0});
    EXPECT_EQ(KindAt({0, 0}), Ghost);
    // The empty cell is held shut against falling pieces while an item is on its way to it, and is
    // released once that has landed.
    EXPECT_GT(Cell({0, 3})->OnlyWatchFallLock(), 1000);
    StepSeconds(2);
    // Three items go to three different cells. The ball and the chained piece are passed over.
    EXPECT_THAT((std::array{KindAt({0, 1}), KindAt({0, 2}), KindAt({0, 3})}),
                testing::UnorderedElementsAre(Bomb, Missle, testing::Truly(IsColour)));
    EXPECT_LT(Cell({0, 3})->OnlyWatchFallLock(), 0.02f);
}

TEST_F(ObstaclesTest, AGeneratorProducesEachTimeItsLivesLoop) {
    auto level = Still({"Generator3 . ."}, {{Generator3, 5}});
    level.generateDatas = {
        {.destroyType = Generator3, .samePlaceTypes = {Bomb}, .samePlaceRates = {1}, .mustTypes = {Match6}}};
    Stage(level);
    Hammer({0, 0}, 5);
    StepSeconds(2);
    EXPECT_EQ(KindAt({0, 0}), Generator3);
    // The generator itself stays in its cell, so the bomb meant for the same place does not
    // appear. The item that must come does, and the loop counts once towards the target.
    EXPECT_EQ(std::pair(Driver().GetItemCount(Match6), Driver().GetItemCount(Bomb)), std::pair(1, 0));
    EXPECT_EQ(Left(Generator3), 4);
}

TEST_F(ObstaclesTest, AWeightedDrawFavoursTheFirstKindByOneChance) {
    constexpr std::array kinds{Bomb, Missle};
    EXPECT_EQ(EliminateReact::RandomGetItemType(kinds, std::array{0, 0}), None);
    int first = 0;
    for (int draw = 0; draw < 1200; ++draw)
        first += EliminateReact::RandomGetItemType(kinds, std::array{0, 5}) == Bomb;
    // With chances of 0 and 5 the first kind still gets one draw in six, so about 1200 / 6 = 200.
    // The margin of 45 is about three and a half standard deviations. If all chances are 0,
    // nothing is drawn.
    EXPECT_NEAR(first, 200, 45);
}

TEST_F(ObstaclesTest, TheHammerStrikesTheTopItemAndWhatAPieceStandsOn) {
    struct Case {
        std::string before;
        bool canStrike;
        std::string after;
    };
    const Case cases[] = {
        {"1+UnderIce1+Grass", true, "Grass"},
        {"1+Grass", true, "Grass"},
        {"1+Locker1+UnderIce1", true, "UnderIce1+1"},
        {"ObstacleOne+UnderIce1", true, "UnderIce1"},
        {"Grass", false, "Grass"},
        {"DoughNut+UnderIce1", false, "UnderIce1+DoughNut"},
        {"Shooter", false, "Shooter"},
        {"TrainTail+UnderIce1", true, "TrainTail"},
        {".", false, "."},
    };
    Stage({"."});
    for (const auto& [before, canStrike, after] : cases) {
        Dress({before});
        // Taken from the board and not from the case's text, because the board names the lower
        // layers first: "1+UnderIce1" reads back as "UnderIce1+1".
        const auto untouched = Picture();
        EXPECT_EQ(React().TryHammerDestroyOneGridItem(Cell({0, 0}), false), canStrike) << before;
        StepSeconds(0.5f);
        EXPECT_EQ(Picture(), untouched);
        Hammer({0, 0});
        EXPECT_EQ(Picture(), Drawing{after});
    }
}

TEST_F(ObstaclesTest, AHammerBlowThatIsRefusedCountsNothing) {
    Stage({"1"}, {{Match1, 5}});
    // The second blow follows without a pause, while the piece is already going, so the target may
    // fall only from 5 to 4.
    React().TryHammerDestroyOneGridItem(Cell({0, 0}), true);
    Hammer({0, 0});
    EXPECT_EQ(Left(Match1), 4);
}

TEST_F(ObstaclesTest, TheHammerFiresSpecialPiecesAndTheCrossClearsARowAndAColumn) {
    const auto rocksBrokenBy = [this](PropType booster, const std::string& struck) {
        Start(Still(Rocks({{{4, 4}, struck}, {{8, 8}, "V2"}, {{0, 0}, "1"}, {{0, 8}, "ObstacleOne"}}),
                    {{ObstacleOne, 9}}));
        Facade().ChangePropCount(booster, 1);
        UseBooster(booster, {4, 4});
        StepSeconds(3);
        EXPECT_EQ(Leftovers(), "");
        EXPECT_EQ(Moves(), 20);
        // Of the 81 cells four are given, which leaves 77 rocks. A line piece in the middle breaks
        // the 8 others in its row or column, and the cross breaks both, 16.
        return 77 - Driver().GetItemCount(HardStone1);
    };
    EXPECT_EQ(rocksBrokenBy(PropType::Hammer, "H1"), 8);
    EXPECT_EQ(rocksBrokenBy(PropType::Hammer, "V1"), 8);
    EXPECT_EQ(rocksBrokenBy(PropType::Hammer, "B1"), 11);
    EXPECT_EQ(rocksBrokenBy(PropType::Hammer, "M1"), 4);
    EXPECT_EQ(rocksBrokenBy(PropType::Cross, "3"), 16);
    // The ball breaks no rock but takes the plain 1 in the corner. The line piece at (8, 8) does
    // not make its colour the most common.
    EXPECT_EQ(rocksBrokenBy(PropType::Hammer, "X"), 0);
    EXPECT_EQ(Driver().GetItemCount(Match1), 0);
}

TEST_F(ObstaclesTest, ChosenBoostersTakeTheColourOfThePieceTheyReplace) {
    Stage({"3 . 4"});
    // The third choice cannot take the colour 4, so it is reported and the piece stays. The first
    // takes the 3, and the empty cell gets the colour 1.
    ExpectError("PreProp生成Prop失败，preProp:Ghost, matchType:Match4");
    React().SetPreProps({Cell({0, 0}), Cell({0, 1}), Cell({0, 2})}, std::array{Bomb, Horizon, Ghost});
    StepSeconds(1);
    EXPECT_EQ(Picture(), Drawing{"B3 H1 4"});
    EXPECT_EQ(Leftovers(), "");
}

TEST_F(ObstaclesTest, TheOverlayFollowsVirusesThatGrowOrAreSpawned) {
    const auto tiles = [] {
        // The overlay is rebuilt before counting, since the number of tiles is what the test
        // compares.
        Page().UpdateGrassShowModule();
        return Find("virusshowroot").ChildCount();
    };
    Stage({"Virus 1 # # VirusSpawner 2"});
    EXPECT_EQ(tiles(), 4);
    React().VirusSpread(true);
    StepSeconds(2);
    // The tiles match the corner points of the covered area: 2 x 2 = 4 for one cell and 2 x 3 = 6
    // for two side by side. The spawner covers another pair further on, which makes 12.
    EXPECT_EQ(tiles(), 6);
    React().VirusSpawn(Item({0, 4}));
    EXPECT_EQ(tiles(), 12);
}

} // namespace
} // namespace EliminateModule::test
