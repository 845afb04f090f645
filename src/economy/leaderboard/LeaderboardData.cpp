/*
 * Turns host records into leaderboard entries, orders them by score and merges the player's own
 * entry into a board. Score and rank stay text as the host sent them and are parsed where a number
 * is needed.
 */
#include "economy/leaderboard/LeaderboardData.h"

#include "economy/sdk/HostBridge.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

using namespace engine;

namespace OrvelSDK {

namespace {

void Sort(LeaderboardData::Board& board) {
    std::ranges::stable_sort(board, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
}

} // namespace

LeaderboardData LeaderboardData::FromRecord(const Json& record) {
    using Tessel::Framework::SDK::HostBridge::TextOf;
    if (!record.IsObject())
        throw Error("A leaderboard entry is not a record");
    return {TextOf(record, "userName"), TextOf(record, "rank"), TextOf(record, "score"), TextOf(record, "imageUrl"),
            TextOf(record, "playerId")};
}

// The operands are swapped to put high scores first: for 900 against 500 it compares 500 with 900,
// which is less, and returns -1. A score that doesn't parse is an empty optional, which is less
// than any number, so it goes last.
int LeaderboardData::CompareTo(const LeaderboardData& other) const {
    const auto order = ParseInt(other.score) <=> ParseInt(score);
    return order < 0 ? -1 : order > 0;
}

// Text that is not a number becomes 0 here, while CompareTo keeps it apart from a real 0.
PublicTools_Kelvast::UserDataPublic LeaderboardData::ToUserDataPublic() const {
    return {.UserID = ParseInt(playerId).value_or(0),
            .UserName = userName,
            .CurrentLevel = ParseInt(score).value_or(0),
            .Ranking = ParseInt(rank).value_or(0)};
}

std::optional<LeaderboardData::Board> LeaderboardData::CombineData(std::optional<Board> dataList,
                                                                   LeaderboardData* other) {
    if (!other)
        return dataList;
    if (!dataList || dataList->empty())
        return Board{*other};

    Board& board = *dataList;
    Sort(board);
    const auto own = std::ranges::find(board, other->playerId, &LeaderboardData::playerId);
    // The player competes with their own entry if the board has one, else with the last. With
    // scores 900, 700 and 500, a new player with 800 replaces the 500 and gets rank 2, and the
    // board keeps its length.
    LeaderboardData& rival = own != board.end() ? *own : board.back();
    if (!ParseInt(rival.score) || !ParseInt(other->score))
        return dataList;
    if (other->CompareTo(rival) < 0) {
        rival = *other;
        // The better score may belong further up, and the ranks below are numbered by position.
        // This sort also ends the use of `own` and `rival`, which may now refer to another entry.
        Sort(board);
    } else if (own != board.end()) {
        other->score = own->score;
    }

    for (std::size_t i = 0; i < board.size(); ++i) {
        board[i].rank = std::to_string(i + 1);
        if (board[i].playerId == other->playerId)
            other->rank = board[i].rank;
    }
    return dataList;
}

} // namespace OrvelSDK
