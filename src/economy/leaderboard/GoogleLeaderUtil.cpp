/*
 * Sends the leaderboard requests to the host over the SDK channel and turns the JSON of its
 * answers back into entries. A load request stores its listener in the one global instance and
 * then sends the board name. OnSDKMessage later passes the answer to the matching OnLoaded method,
 * which parses it and calls that listener.
 */
#include "economy/leaderboard/GoogleLeaderUtil.h"

#include "economy/leaderboard/OrvelSDKUtil.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace OrvelSDK {

using namespace OrvelSDKUtil;

namespace {

void Request(const std::string& name, const SDKData& data) {
    SLog("OrvelSDK: " + name);
    CallSDK({data.ID, data});
}

} // namespace

// The listener is stored before the request goes out, so that an answer finds it however soon it
// comes.
void GoogleLeaderUtil::LoadPlayerLeaderboard(PlayerListener func) {
    Global<GoogleLeaderUtil>().playerListener = std::move(func);
    Request("LoadPlayerLeaderboard", {.ID = SDKID::loadPlayerLeaderboard, .stringValue = BoardName});
}

void GoogleLeaderUtil::LoadGoogleLeaderboard(BoardListener func) {
    Global<GoogleLeaderUtil>().boardListener = std::move(func);
    Request("LoadGoogleLeaderboard", {.ID = SDKID::loadGoogleleaderboard, .stringValue = BoardName});
}

void GoogleLeaderUtil::SubmitScore(int score) {
    Request("SubmitScore", {.ID = SDKID::submitHightLevelScore, .intValue = score});
}

void GoogleLeaderUtil::ShowGoogleNativeLeaderboard() {
    Request("ShowGoogleNativeLeaderboard", {.ID = SDKID::showGoogleLeaderboard});
}

void GoogleLeaderUtil::OnLoadedPlayerLeaderboard(std::string_view entry) {
    const auto player = LeaderboardData::FromRecord(Json::Parse(entry));
    // Calls a copy, because the listener may start a new request, which replaces the stored one
    // while it still runs.
    if (const auto listener = Global<GoogleLeaderUtil>().playerListener)
        listener(player);
}

void GoogleLeaderUtil::OnLoadedGoogleLeaderboard(std::string_view entries) {
    // A blank answer becomes an empty Json, which is no array, so the listener gets no board at
    // all. The text "[]" gives it a board without entries instead.
    const Json list = Trim(entries).empty() ? Json() : Json::Parse(entries);
    std::optional<LeaderboardData::Board> board;
    if (list.IsArray()) {
        board.emplace();
        for (const Json& entry : list.Items())
            board->push_back(LeaderboardData::FromRecord(entry));
    }
    if (const auto listener = Global<GoogleLeaderUtil>().boardListener)
        listener(board);
}

} // namespace OrvelSDK
