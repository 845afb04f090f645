/*
 * Turns booster records into lists of special board pieces and checks the choice, the order and
 * the weighted bonus draw. The first test asks one converter twenty times, while the second
 * converts a fresh record for each draw through ItemsOf.
 */
#include "board/model/boosters/EliminatePrePropTransverter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::AnyOf;
using testing::ElementsAre;

using BoosterRecordsTest = engine::test::EngineTest;

std::vector<EliminateItemType> ItemsOf(EliminatePrePropData boosters) {
    return EliminatePrePropTransverter(std::move(boosters)).ToEliminateItemTypes();
}

TEST_F(BoosterRecordsTest, ChosenBoostersBecomeSpecialPiecesInOrder) {
    const std::vector chosen{PrePropType::Bomb, PrePropType::AddStep, PrePropType::Line, PrePropType::None,
                             PrePropType::Exchange};
    // The weighted entry could add a piece, but without the video flag it stays unused.
    EliminatePrePropTransverter converter({chosen, {{1, 0, 5}}, false});
    std::set<EliminateItemType> lines;
    for (int draw = 0; draw < 20; ++draw) {
        const auto& items = converter.ToEliminateItemTypes();
        ASSERT_THAT(items, ElementsAre(Bomb, AnyOf(Vertical, Horizon), Exchange));
        lines.insert(items[1]);
    }
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(BoosterRecordsTest, AWatchedVideoDrawsOneMoreByWeight) {
    int balls = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        // The last number of an entry is its weight: 0, 3 and 1 make Bomb three times as likely as
        // Exchange, so 1000 draws give about 250 Exchange.
        const auto items = ItemsOf({{}, {{1, 1, 0}, {2, 0, 3}, {3, 2, 1}}, true});
        ASSERT_THAT(items, ElementsAre(AnyOf(Bomb, Exchange)));
        balls += items[0] == Exchange;
    }
    EXPECT_NEAR(balls, 250, 50);
    // When all weights are zero, the first entry is taken.
    EXPECT_THAT(ItemsOf({{}, {{1, 2, 0}, {2, 0, 0}}, true}), ElementsAre(Exchange));
    EXPECT_THAT(ItemsOf({{PrePropType::Bomb}, {}, true}), ElementsAre(Bomb));
}

} // namespace
} // namespace EliminateModule
