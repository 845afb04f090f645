/*
 * Pins which shapes match, which special piece each earns and where it is born, and what happens
 * when special pieces are combined. The fixture stages an empty nine by nine board once, and the
 * tests dress it again and again with new drawings. MatchSynthetic is asked either about the whole
 * board or about one cell, which stands for the cell just swapped. Combine is given the two
 * pieces, and the order of its arguments matters in some pairs.
 */
#include "engine/core/Strings.h"
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using enum EliminateReactType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MatchRulesTest : public StagedBoardTest {
protected:
    MatchRulesTest() { Stage(Drawing(9, ". . . . . . . . .")); }

    // Rows from the top, parted by '/', of strawberries ('x') and empty cells, away from the board's edge by `margin`.
    static void DressShape(std::string_view picture, GridPlace margin = {}) {
        Drawing drawing;
        for (const std::string& row : engine::Split(picture, '/')) {
            auto& words = drawing.emplace_back();
            // The margin goes in front of each row, and its rows are added below the shape:
            // "xx/xx" with a margin of {4, 3} has its lower left piece at (4, 3).
            for (const char cell : std::string(margin.w, '.') + row)
                words += cell == 'x' ? "1 " : ". ";
        }
        drawing.insert(drawing.end(), margin.h, ".");
        Dress(drawing);
    }
};

TEST_F(MatchRulesTest, EachShapeEarnsItsSpecialPieceInItsCell) {
    // The birth place is counted from the lower left of the shape. The number of pieces is what
    // the match takes and can be less than what is drawn: six in a line or a block of two by three
    // give 5.
    struct Case {
        std::string_view picture;
        Kind earned;
        std::size_t pieces;
        GridPlace birth;
    };
    constexpr Case cases[] = {
        {"xxx", None, 3, {0, 1}},
        {"x/x/x", None, 3, {1, 0}},
        {"xxxx", Vertical, 4, {0, 1}},
        {"x/x/x/x", Horizon, 4, {1, 0}},
        {"xxxxx", Exchange, 5, {0, 0}},
        {"xxxxxx", Exchange, 5, {0, 0}},
        {"x/x/x/x/x", Exchange, 5, {0, 0}},
        {"..x/..x/xxx/..x/..x", Exchange, 7, {2, 0}},
        {"x../x../xxx/x../x..", Exchange, 7, {0, 0}},
        {"xxxxx/..x../..x..", Exchange, 7, {0, 2}},
        {"..x../..x../xxxxx", Exchange, 7, {2, 2}},
        {"xx/xx", Missle, 4, {0, 0}},
        {"xx/xx/xx", Missle, 5, {0, 0}},
        {"xxx/xxx", Missle, 5, {0, 2}},
        {".x/xx/xx", Missle, 5, {0, 1}},
        {"xxx/.xx", Missle, 5, {1, 2}},
        {"xx/xx/.x", Missle, 5, {2, 1}},
        {"xx/xx/x.", Missle, 5, {2, 0}},
        {"xxx/xx.", Missle, 5, {1, 0}},
        {"xx./xxx", Missle, 5, {0, 0}},
    };
    for (const auto& [picture, earned, pieces, birth] : cases) {
        // Each shape is tried in the corner and again away from it. The margin of {4, 3} is the
        // largest that fits them all, with five rows reaching row 8 and six columns reaching
        // column 8.
        for (const GridPlace margin : {GridPlace{0, 0}, {4, 3}}) {
            SCOPED_TRACE(picture);
            DressShape(picture, margin);
            const auto matches = Rules().MatchSynthetic();
            ASSERT_THAT(matches, SizeIs(1));
            EXPECT_EQ(matches[0].syntheticType, earned);
            EXPECT_EQ(matches[0].matchItems.size(), pieces);
            EXPECT_EQ(matches[0].syntheticGrid->Place(), birth + margin);
        }
    }
}

TEST_F(MatchRulesTest, AnyTwoLinesThatCrossEarnABombWhereTheyCross) {
    int shapes = 0;
    for (const int width : {3, 4})
        for (const int height : {3, 4})
            for (int place = 0; place < width * height; ++place) {
                // Counts through the cells row by row: with a width of 4, place 6 is the crossing
                // {1, 2}.
                const GridPlace crossing{place / width, place % width};
                // No swap or fall can complete a line of four at its end without a match of three having stood there.
                if ((width == 4 && crossing.w % 3 == 0) || (height == 4 && crossing.h % 3 == 0))
                    continue;
                std::vector rows(height, std::string(width, '.').replace(crossing.w, 1, "x"));
                // The drawing starts with the top row, so a crossing at height 0 goes into the
                // last row.
                rows[height - 1 - crossing.h] = std::string(width, 'x');
                DressShape(engine::Join(rows, "/"));
                const auto matches = Rules().MatchSynthetic();
                ASSERT_THAT(matches, SizeIs(1)) << engine::Join(rows, "/");
                EXPECT_EQ(matches[0].syntheticType, Bomb);
                EXPECT_EQ(matches[0].syntheticGrid->Place(), crossing);
                shapes += std::ssize(matches[0].matchItems) == width + height - 1;
            }
    // There are 9 + 6 + 6 + 4 = 25 crosses tried and all earn a bomb, but in only 21 does the
    // match take every piece of both lines.
    EXPECT_EQ(shapes, 21);
}

TEST_F(MatchRulesTest, ALineOfNineIsAFiveAndAFour) {
    DressShape("xxxxxxxxx");
    const auto matches = Rules().MatchSynthetic();
    ASSERT_THAT(matches, SizeIs(2));
    EXPECT_EQ(matches[0].syntheticType, Exchange);
    EXPECT_EQ(matches[1].syntheticType, Vertical);
    // The first five pieces are used up, so the four begins in column 5 and its special piece is
    // born in its second cell, as for a line of four alone.
    EXPECT_EQ(matches[1].syntheticGrid->Place(), (GridPlace{0, 6}));
}

TEST_F(MatchRulesTest, TheSpecialPieceIsBornInTheSwappedCellOrAnUncoveredOne) {
    Dress({"2 2 2 2 1 3 3 3"});
    // Naming a cell limits the answer to the match through it, so the 3s are not reported, and the
    // special piece is born there instead of in (0, 1).
    EXPECT_THAT(Rules().MatchSynthetic(Cell({0, 3})), SizeIs(1));
    EXPECT_EQ(Rules().MatchSynthetic(Cell({0, 3}))[0].syntheticGrid, Cell({0, 3}));
    EXPECT_THAT(Rules().MatchSynthetic(Cell({0, 4})), IsEmpty());

    Dress({"2+Locker 2+Locker 2 2"});
    // Without a swapped cell the birth moves past the two covered cells to (0, 2). A swapped cell
    // is taken even if it is covered, and when all are covered the usual second cell is used.
    EXPECT_EQ(Rules().MatchSynthetic()[0].syntheticGrid, Cell({0, 2}));
    EXPECT_EQ(Rules().MatchSynthetic(Cell({0, 0}))[0].syntheticGrid, Cell({0, 0}));
    Dress({"2+Locker 2+Locker 2+Locker 2+Locker"});
    EXPECT_EQ(Rules().MatchSynthetic()[0].syntheticGrid, Cell({0, 1}));
}

TEST_F(MatchRulesTest, OnlyFreePiecesOfAColourThatIsOnTheBoardMatch) {
    Dress({"H3 CountdownBomb3_5 3"});
    // A line piece, a countdown bomb and a plain piece match by colour alone. Locking one or
    // covering it with oil breaks the line.
    EXPECT_EQ(Rules().MatchSynthetic().at(0).matchType, Match3);
    Item({0, 1})->LockItem();
    EXPECT_THAT(Rules().MatchSynthetic(), IsEmpty());
    Dress({"3 3+Oil1 3"});
    EXPECT_THAT(Rules().MatchSynthetic(), IsEmpty());
    Dress({"H3 V3 B3"});
    // There is no plain 3 on the board, so the three specials are not matched by themselves. They
    // are matched once one of them is named as the swapped cell.
    EXPECT_THAT(Rules().MatchSynthetic(), IsEmpty());
    EXPECT_THAT(Rules().MatchSynthetic(Cell({0, 0})), SizeIs(1));
}

TEST_F(MatchRulesTest, PairsOfSpecialPiecesCombineWhicheverIsMoved) {
    struct Case {
        std::string_view leader, partner;
        EliminateReactType reaction;
        bool merges;
    };
    constexpr Case cases[] = {
        {"M1", "V2", verticalMissle, true}, {"M1", "H2", horizonMissle, true}, {"M3", "B5", bombMissle, true},
        {"V1", "H2", cross, true},          {"V1", "B2", lineBomb, true},      {"H1", "B2", lineBomb, true},
        {"X", "M4", missleBall, false},     {"X", "V4", lineBall, false},      {"X", "H4", lineBall, false},
        {"X", "B4", bombBall, false},       {"X", "4", exchangeBall, false},   {"M1", "4", missle, false},
        {"H1", "4", horizon, false},        {"V1", "4", vertical, false},      {"B1", "4", doubleBomb, false},
    };
    for (const auto& [leader, partner, reaction, merges] : cases) {
        Dress({engine::Format("{} {} 4", leader, partner)});
        for (const auto& react :
             {Rules().Combine(Item({0, 0}), Item({0, 1})), Rules().Combine(Item({0, 1}), Item({0, 0}))}) {
            EXPECT_EQ(react.reactType, reaction) << leader << partner;
            EXPECT_EQ(react.propItem, Item({0, 0}));
            // A plain partner is mixed in only by a colour ball. The others just go off by
            // themselves, and the 4 is no part of it.
            EXPECT_EQ(static_cast<bool>(react.mixItem), leader == "X" || partner != "4");
            EXPECT_EQ(EliminateRule::IsUniDirectionCombine(react), merges);
        }
    }

    // Of two alike the moved piece leads, except for colour balls.
    Dress({"M1 M2 B1 B2 X X"});
    // The second argument leads here, so the result has the colour of the M2. With two balls the
    // first argument leads.
    EXPECT_EQ(Rules().Combine(Item({0, 0}), Item({0, 1})).matchType, Match2);
    EXPECT_EQ(Rules().Combine(Item({0, 2}), Item({0, 3})).reactType, bigDoubleBomb);
    EXPECT_EQ(Rules().Combine(Item({0, 4}), Item({0, 5})).propItem, Item({0, 4}));

    Item({0, 2})->SetVariantTypeItemType(ReinforcedBomb);
    // Unlike a usual bomb, a reinforced one does not merge with the missile: the first argument
    // goes off in its own way.
    EXPECT_EQ(Rules().Combine(Item({0, 2}), Item({0, 1})).reactType, bomb5x5);
    EXPECT_EQ(Rules().Combine(Item({0, 1}), Item({0, 2})).reactType, missle);
    Item({0, 0})->LockItem();
    // A locked piece cannot start anything, but as the second argument it does not keep the free
    // missile from going off.
    EXPECT_EQ(Rules().Combine(Item({0, 0}), Item({0, 1})).reactType, none);
    EXPECT_EQ(Rules().Combine(Item({0, 1}), Item({0, 0})).reactType, missle);
}

TEST_F(MatchRulesTest, AColourBallAimsAtItsPartnersColourOrTheMostCommonOne) {
    Dress({"H2 H2 H2 2+Virus", "5 3 3 5 2", "X Bomb DoughNut"});
    const auto ball = Item({0, 0});
    // Colour 2 has the most pieces, but three are line pieces and one is under a virus, which
    // leaves a single plain one. The 5s and the 3s have two each, and the 5s are chosen.
    EXPECT_EQ(Rules().Combine(ball).matchType, Match5);
    EXPECT_EQ(Rules().Combine(ball, nullptr, true).reactType, none);
    EXPECT_EQ(Rules().Combine(ball, Item({0, 2})).reactType, none);
    // Once a 2 is the partner, the line pieces of its colour are taken along as well, while the
    // one under the virus at (2, 3) is still left out.
    EXPECT_THAT(PlacesOf(Rules().Combine(ball, Item({1, 4})).exchangeGrids),
                ElementsAre(GridPlace{1, 4}, GridPlace{2, 0}, GridPlace{2, 1}, GridPlace{2, 2}));
    const auto withPlainBomb = Rules().Combine(ball, Item({0, 1}));
    // A bomb without a colour gives none to match, so the ball turns to the most common colour for
    // the exchange.
    EXPECT_EQ(std::pair(withPlainBomb.matchType, withPlainBomb.exchangeType), std::pair(None, Match5));

    Dress({"X"});
    // With nothing else on the board the ball has no colour to aim at.
    EXPECT_EQ(Rules().Combine(Item({0, 0})).reactType, none);
}

TEST_F(MatchRulesTest, SpecialPiecesTakeAndLoseTheirColour) {
    int specials = 0;
    for (const auto kind : engine::EnumValues<Kind>()) {
        specials += EliminateRule::IsPropType(kind);
        // Relies on the coloured special kinds lying together in the enumeration. Each is split
        // into its plain kind and its colour, and joining the two must give the same kind back.
        if (!IsBetween(kind, Missle1, Bomb6))
            continue;
        Dress({WordOf(kind)});
        EXPECT_EQ(EliminateRule::ReturnMatchCombineType(EliminateRule::ReturnUnifiedType(kind),
                                                        Item({0, 0})->GetMatchItemType()),
                  kind);
    }
    EXPECT_EQ(specials, 29);
    // A ball stays a ball whatever the colour, and no colour leaves a bomb plain. A kind without
    // coloured forms, or something that is no colour, gives None.
    EXPECT_EQ(EliminateRule::ReturnMatchCombineType(Exchange, Match2), Exchange);
    EXPECT_EQ(EliminateRule::ReturnMatchCombineType(Bomb, None), Bomb);
    EXPECT_EQ(EliminateRule::ReturnMatchCombineType(ReinforcedBomb, Match1), None);
    EXPECT_EQ(EliminateRule::ReturnMatchCombineType(Bomb, Ghost), None);
}

} // namespace
} // namespace EliminateModule::test
