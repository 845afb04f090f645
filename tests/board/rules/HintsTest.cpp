/*
 * Holds the search for hints and the reshuffle against a slow, plain check on thousands of random
 * boards, then pins single cases on small drawn ones. StageRoughBoard lays out a board, Stir
 * varies it and leaves no match behind, and HasMove tries the legal swaps one by one. The random
 * tests carry the same board from round to round, so a trial swap has to be undone before the next
 * round.
 */
#include "engine/core/Random.h"
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

class HintsTest : public StagedBoardTest {
protected:
    // A full board with some holes, walls, chains and rocks.
    void StageRoughBoard(int colours) {
        auto level = DrawLevel(RandomBoard(), {.colours = colours, .spawners = false});
        auto& cells = level.pages[0].grids;
        // The upper bound of Range is exclusive, so one cell in eight is removed on average.
        std::erase_if(cells, [&](const auto&) { return random.Range(0, 8) == 0; });
        for (auto& cell : cells) {
            // Of the draws 0 to 11, 0 to 2 add a wall, 3 a chain, 4 to 6 turn the piece into a
            // rock, and the other five leave the cell as it is.
            if (const int draw = random.Range(0, 12); draw < 3)
                AddWall(level, cell.Place(), GRID_DIRECTIONS[random.Range(0, 4)]);
            else if (draw == 3)
                cell.items.push_back({.itemType = Locker});
            else if (draw < 7)
                cell.items[0].itemType = HardStone1;
        }
        Stage(level);
    }

    static void Exchange(GridHandle a, GridHandle b) {
        // Kept first, since the next line overwrites what a holds. A second call with the same
        // cells puts both pieces back, which is how trial swaps are undone.
        const auto fromA = a->GetMatchItem();
        a->ReplaceItem(b->GetMatchItem(), false, false, true);
        b->ReplaceItem(fromA, false, false, true);
    }

    static Kind ColourAt(GridPlace place) {
        // A place off the board or in a hole also gives None, so Matches can look past the edges
        // without checking bounds.
        return Cell(place) && Cell(place)->CanMatch() ? Item(place)->GetMatchItemType() : None;
    }

    // The plain way to tell, to hold the searches against: a line of three or a square through the place.
    static bool Matches(GridPlace place) {
        const Kind colour = ColourAt(place);
        const auto same = [&](int h, int w) { return ColourAt(place + GridPlace{h, w}) == colour; };
        // Without this, empty places next to each other would count as a match of None.
        if (colour == None)
            return false;
        const bool up = same(1, 0), down = same(-1, 0), left = same(0, -1), right = same(0, 1);
        // Each direction adds what the earlier ones left open: a line with the place in the
        // middle, a line with it at the end, or a square. With the same colour above, to the right
        // and above right, the first part finds the square.
        return (up && (down || same(2, 0) || (left && same(1, -1)) || (right && same(1, 1)))) ||
               (down && (same(-2, 0) || (left && same(-1, -1)) || (right && same(-1, 1)))) ||
               (left && (right || same(0, -2))) || (right && same(0, 2));
    }

    static bool IsLegal(GridHandle a, GridHandle b) {
        // The neighbour test stands first, so b is looked into only when it really lies beside a.
        return EliminateGrid::IsNeighbor(a, b) && a->CanSwitch() && b->CanSwitch() &&
               !a->ExistClapBoard(DirectionOf(b->Place() - a->Place()));
    }

    static bool HasMove() {
        for (const auto& grid : Driver().GetCurrentGrids())
            for (const auto side : {Side::Up, Side::Right}) {
                const auto other = grid->GetNeiberByDirection(side);
                if (!IsLegal(grid, other))
                    continue;
                Exchange(grid, other);
                const bool matches = Matches(grid->Place()) || Matches(other->Place());
                // Undone before the result is used, so the board is the same whether or not a move
                // was found.
                Exchange(grid, other);
                if (matches)
                    return true;
            }
        return false;
    }

    // Makes a few swaps anywhere, of those that leave the board without a match.
    void Stir() {
        const auto pieces = Driver().GetAllBaseMatchItems();
        // Asks the piece for its cell each time, because the list is fetched once while the swaps
        // keep moving the pieces.
        const auto anyCell = [&] { return pieces[random.Range(0, static_cast<int>(pieces.size()))]->GetContainGrid(); };
        for (int swaps = 0; swaps < 6; ++swaps) {
            const auto a = anyCell(), b = anyCell();
            Exchange(a, b);
            const bool matches = Matches(a->Place()) || Matches(b->Place());
            if (swaps == 0) {
                // Only the two exchanged cells are checked by the plain way, which is enough as
                // long as the board had no match before.
                ASSERT_EQ(!Rules().MatchSynthetic().empty(), matches) << testing::PrintToString(Picture());
            }
            // Taking back a swap that matches keeps the board free of matches for the next one.
            if (matches)
                Exchange(a, b);
        }
    }

    // The fixed seed makes the stream give the same draws in each run.
    engine::RandomStream random{2026};
};

TEST_F(HintsTest, OnThousandsOfBoardsThereIsAHintExactlyWhenThereIsAMoveAndItMatches) {
    int stuck = 0;
    std::set<Kind> earned;
    for (int layout = 0; layout < 10; ++layout) {
        StageRoughBoard(layout % 2 == 0 ? 6 : 4);
        for (int board = 0; board < 250; ++board) {
            // A failed assertion inside Stir only leaves Stir, so the failure has to be passed on
            // here.
            ASSERT_NO_FATAL_FAILURE(Stir());
            const auto hint = Rules().FindMostHint();
            if (!hint) {
                ASSERT_FALSE(HasMove()) << testing::PrintToString(Picture());
                ++stuck;
                continue;
            }
            const auto [isMatch, from, to, others] = *hint;
            // These boards have no special pieces to set off, so a hint must be a matching swap.
            ASSERT_TRUE(isMatch && IsLegal(from, to));
            Exchange(from, to);
            const auto matches = Rules().MatchSynthetic(to);
            ASSERT_FALSE(matches.empty()) << testing::PrintToString(Picture());
            earned.insert(matches[0].syntheticType);
            // The other cells of the hint must belong to a match of the moved piece's colour once
            // the swap is made.
            for (const auto& other : others)
                ASSERT_TRUE(Matches(other->Place()) && ColourAt(other->Place()) == ColourAt(to->Place()));
            Exchange(from, to);
        }
    }
    // Guards the test itself: had too few boards been stuck, or some reward never come up, the
    // checks above would have proved little.
    EXPECT_GT(stuck, 50);
    EXPECT_THAT(earned, testing::IsSupersetOf({None, Missle, Vertical, Horizon, Bomb}));
}

TEST_F(HintsTest, OnThousandsOfBoardsAReshuffleKeepsThePiecesAndLeavesAMove) {
    for (int layout = 0; layout < 8; ++layout) {
        StageRoughBoard(6);
        for (int board = 0; board < 250; ++board) {
            const auto moves = Rules().RefreshGrids();
            ASSERT_TRUE(moves);
            std::set<const void*> pieces, sources, destinations;
            for (const auto& [from, to, item] : *moves) {
                pieces.insert(item.Get());
                sources.insert(from.Get());
                destinations.insert(to.Get());
                to->ReplaceItem(item, false, false, true);
            }
            // No piece is moved twice, and the cells left are exactly the cells filled, so the
            // reshuffle is a pure rearrangement.
            ASSERT_EQ(pieces.size(), moves->size());
            ASSERT_EQ(sources, destinations);
            ASSERT_TRUE(Rules().FindMostHint());
        }
    }
}

TEST_F(HintsTest, TheMostRewardingMoveIsSuggested) {
    // From the top: a five, a bomb, a four, a square and a three, each in a later colour than the next.
    Drawing board{". . 5 . . . . 4 .",
                  "5 5 6 5 5 . . 4 .",
                  ". . . . . 4 4 6 4",
                  ". . 3 . . . . . .",
                  "3 3 6 3 . 2 2 . .",
                  ". . . . . 2 6 2 .",
                  "1 1 6 1"};
    Stage(Drawing(9, ". . . . . . . . ."));
    Dress(board);
    // The piece that moves in has the expected colour: the 5 above the gap in "5 5 6 5 5" drops in
    // and makes five. Locking that colour then takes it out of the running, and the next best move
    // comes up.
    for (const Kind expected : {Match5, Match4, Match3, Match2, Match1}) {
        const auto hint = Rules().FindMostHint();
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->switchFromGrid->GetMatchItem()->GetItemType(), expected);
        for (const auto& piece : Driver().GetAllMatchItems())
            if (piece->GetItemType() == expected)
                piece->LockItem();
    }
    EXPECT_FALSE(Rules().FindMostHint());
}

TEST_F(HintsTest, WithoutAMatchASpecialPieceIsSuggested) {
    auto level = Still({"2 X+Locker .", "X 3 M1+CoverIce1", "1 4 H5"});
    AddWall(level, {1, 0}, Side::Up);
    Stage(level);
    auto hint = Rules().FindMostHint();
    // The line piece can go off where it stands, so the hint has no second cell.
    EXPECT_TRUE(!hint->isMatch && hint->switchFromGrid == Cell({0, 2}) && !hint->switchToGrid);

    // With the line piece locked, the ball at (1, 0) is left, since the other ball is chained and
    // the missile is under ice. It needs a partner, and the wall bars the one above.
    Item({0, 2})->LockItem();
    hint = Rules().FindMostHint();
    EXPECT_THAT(PlacesOf({hint->switchFromGrid, hint->switchToGrid}), ElementsAre(GridPlace{1, 0}, GridPlace{0, 0}));
}

TEST_F(HintsTest, AReshuffleAddsPiecesWhenNoColourHasThreeAndTakesAboutTwoSeconds) {
    Stage({"1 2 3 4"});
    React().RefreshGrids(*Rules().RefreshGrids());
    StepSeconds(2.1f);
    EXPECT_TRUE(React().IsRefreshing(false));
    StepSeconds(0.2f);
    EXPECT_FALSE(React().IsRefreshing(false));

    EXPECT_TRUE(Rules().FindMostHint());
    int counted = 0;
    for (const Kind colour : MATCH_COLOURS)
        counted += Driver().GetItemCount(colour);
    // Pieces were exchanged for others to get three of a colour, so the total must still be four,
    // both in the tally by colour and on the board.
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(Driver().GetAllMatchItems().size(), 4u);
    EXPECT_EQ(Leftovers(), "");
}

TEST_F(HintsTest, NoReshuffleIsPromisedAcrossWalls) {
    auto level = Still({"1 1 2 1"});
    AddWall(level, {0, 0}, Side::Right);
    AddWall(level, {0, 2}, Side::Right);
    Stage(level);
    // The walls leave only the middle pair free to swap. In a row of four every line of three
    // includes both middle cells, so that swap can never complete one, however the pieces are
    // dealt.
    EXPECT_FALSE(Rules().FindMostHint());
    EXPECT_FALSE(Rules().RefreshGrids());
    EXPECT_TRUE(Logged("找不到刷新的三个槽"));
}

TEST_F(HintsTest, AReshuffleLeavesADyedSackAlone) {
    Stage({"DyeBag 1 2 1 3 1"});
    // The hit gives the sack the colour of Match1. Even so, only the five plain pieces may be
    // dealt again.
    Item({0, 0})->NormalDestroy(false, Match1);
    const auto moves = Rules().RefreshGrids();
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 5u);
    EXPECT_EQ(std::ranges::count(*moves, Item({0, 0}), &EliminateRefreshInfo::item), 0);
}

} // namespace
} // namespace EliminateModule::test
