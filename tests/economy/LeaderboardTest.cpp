/*
 * Checks the leaderboard on two levels: merging the player's entry into a board as plain data, and
 * the service that asks the host for both and waits for the answers. The service's callbacks each
 * add a word to one string, which shows which of them ran and in what order.
 */
#include "economy/leaderboard/RankService.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using ::OrvelSDK::LeaderboardData;
using Board = LeaderboardData::Board;

// The rank stays empty, so a blank before the dot in the expected texts means that no rank was
// given.
LeaderboardData Entry(std::string id, std::string score) {
    return {.score = std::move(score), .playerId = std::move(id)};
}

// value() throws when there is no board, so a missing one can't pass for an empty one.
std::string Text(const std::optional<Board>& board) {
    std::string text;
    for (const LeaderboardData& entry : board.value())
        text += Format("{}.{}={} ", entry.rank, entry.playerId, entry.score);
    return text;
}

TEST(LeaderboardData, ThePlayersEntryIsMergedIntoTheBoard) {
    // The better of two scores counts, and the board keeps its length: 200 pushes out 120, but an
    // equal 120 doesn't and gets no rank. One score that is no number leaves the whole board
    // unranked and the player off it.
    const Board board{Entry("b", "120"), Entry("a", "300")};
    const struct {
        Board board;
        LeaderboardData player;
        std::string merged, playerAfter;
    } cases[] = {
        {board, Entry("b", "400"), "1.b=400 2.a=300 ", "1.b=400 "},
        {board, Entry("b", "100"), "1.a=300 2.b=120 ", "2.b=120 "},
        {board, Entry("c", "200"), "1.a=300 2.c=200 ", "2.c=200 "},
        {board, Entry("c", "120"), "1.a=300 2.b=120 ", ".c=120 "},
        {{board[0], Entry("x", "abc"), board[1]}, Entry("c", "200"), ".a=300 .b=120 .x=abc ", ".c=200 "},
        {{}, Entry("c", "200"), ".c=200 ", ".c=200 "},
    };
    // A copy, because the merge writes the rank and the better score back into the player's entry,
    // which is checked next.
    for (auto test : cases) {
        EXPECT_EQ(Text(LeaderboardData::CombineData(test.board, &test.player)), test.merged);
        EXPECT_EQ(Text(Board{test.player}), test.playerAfter);
    }
    EXPECT_FALSE(LeaderboardData::CombineData(std::nullopt, nullptr));
}

class RankServiceTest : public GameTest {
protected:
    RankServiceTest() { LaunchAtLevel(6); }
    static PublicTools_Kelvast::RankService& Ranks() { return Game().RankService(); }
    void Request() {
        Ranks().GetRankDataRequest([this] { heard += "fail "; }, {}, [this] { heard += "board "; },
                                   [this] { heard += "player "; });
    }
    void Answer(int id, std::string json) {
        host->PostMessage({.ID = id, .stringValue = "high_level", .stringValue2 = std::move(json)});
        StepFrames();
    }

    std::string heard;
};

TEST_F(RankServiceTest, TheBoardArrivesSortedAndThePlayersEntryIsStored) {
    EXPECT_EQ(Ranks().UserData().Ranking, 9999);
    EXPECT_EQ(Ranks().UserData().CurrentLevel, 6);
    Request();
    EXPECT_EQ(host->CallsOf("BridgeCall").at(0),
              R"wire(BridgeCall(401, "{"ID":401,"intValue":0,"stringValue":"high_level","stringValue2":""}"))wire");
    Answer(402, R"({"userName": "Ada", "rank": "2", "score": "31", "playerId": "p7"})");
    // Both entries have the id 5 and come in the wrong order. The list is sorted by rank, and the
    // lookup by id keeps the better-ranked one.
    Answer(401,
           R"([{"userName": "Bo", "rank": "2", "playerId": "5"}, {"userName": "Cy", "rank": "1", "playerId": "5"}])");
    // Past the 20 s limit, to show that an answered request no longer fails.
    StepSeconds(21);
    EXPECT_EQ(heard, "player board ");
    ASSERT_EQ(Ranks().UserDatas().size(), 2u);
    EXPECT_EQ(Ranks().UserDatas().front().UserName, "Cy");
    EXPECT_EQ(Ranks().UserDataDic().at(5).UserName, "Cy");

    Restart();
    EXPECT_EQ(Ranks().UserData().UserName, "Ada");
    // "p7" is no number, so the numeric id stays 0.
    EXPECT_EQ(Ranks().UserData().UserID, 0);
}

TEST_F(RankServiceTest, OnlyTheLatestRequestTimesOutAndALateBoardStillCounts) {
    Request();
    StepSeconds(10);
    Request();
    // That is 29.5 s after the first request and 19.5 s after the second. The first one's limit
    // has passed in silence, and the next second brings a single "fail".
    StepSeconds(19.5f);
    EXPECT_EQ(heard, "");
    StepSeconds(1);
    ExpectError("排行榜数据为空");
    Answer(401, "null");
    Answer(401, "[]");
    EXPECT_EQ(heard, "fail board ");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
