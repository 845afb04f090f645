#pragma once

#include "economy/leaderboard/LeaderboardData.h"

#include <functional>

namespace OrvelSDK {

// The requests for the board of highest levels, and who waits for their answers. A new request replaces the listener.
class GoogleLeaderUtil {
public:
    using PlayerListener = std::function<void(const LeaderboardData&)>;
    // Nothing when the answer held no list.
    using BoardListener = std::function<void(const std::optional<LeaderboardData::Board>&)>;

    static constexpr const char* BoardName = "high_level";

    static void LoadPlayerLeaderboard(PlayerListener func);
    static void LoadGoogleLeaderboard(BoardListener func);
    static void SubmitScore(int score);
    static void ShowGoogleNativeLeaderboard();

    // Hand the JSON of an answer to its listener.
    static void OnLoadedPlayerLeaderboard(std::string_view entry);
    static void OnLoadedGoogleLeaderboard(std::string_view entries);

private:
    PlayerListener playerListener;
    BoardListener boardListener;
};

} // namespace OrvelSDK
