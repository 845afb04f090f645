#pragma once

#include "economy/leaderboard/UserDataPublic.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvelSDK {

// One entry of a leaderboard, as the host sends it.
struct LeaderboardData {
    using Board = std::vector<LeaderboardData>;

    static LeaderboardData FromRecord(const engine::Json& record);
    // Below 0 when this one ranks first: higher scores first, and any number before a score that is none.
    int CompareTo(const LeaderboardData& other) const;
    PublicTools_Kelvast::UserDataPublic ToUserDataPublic() const;
    // Merges the player's entry into a board of fixed length and ranks it anew; `other` gets the player's best score
    // and rank.
    static std::optional<Board> CombineData(std::optional<Board> dataList, LeaderboardData* other);

    std::string userName{}, rank{}, score{}, imageUrl{}, playerId{};
};

} // namespace OrvelSDK
