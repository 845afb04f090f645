/*
 * Runs one leaderboard load: it asks the host for the board and the player's entry, and counts
 * down while it waits. The board's answer stops the countdown and fills the list and the map; the
 * player's entry goes to the preferences. The callbacks of the latest request are the ones that
 * get called.
 */
#include "economy/leaderboard/RankService.h"

#include "economy/leaderboard/GoogleLeaderUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/tools/QuickSort.h"

using namespace engine;

namespace PublicTools_Kelvast {

using OrvelSDK::GoogleLeaderUtil;
using OrvelSDK::LeaderboardData;
using Tessel::Framework::MatchGame::GameStart;

namespace {

// By value, because a callback may start a new request, which replaces it.
void Call(RankService::Action callback) {
    if (callback)
        callback();
}

} // namespace

void RankService::GetRankDataRequest(Action fail, Action onLoadingFrame, Action onLoadEnd, Action onLoadPlayerDataEnd) {
    loginFail = std::move(fail);
    onLoading = std::move(onLoadingFrame);
    loadDataSuccess = std::move(onLoadEnd);
    loadPlayerDataSuccess = std::move(onLoadPlayerDataEnd);
    GoogleLeaderUtil::LoadGoogleLeaderboard(WhileAlive(this, [this](const auto& board) { LeaderBoardReturn(board); }));
    GoogleLeaderUtil::LoadPlayerLeaderboard(
        WhileAlive(this, [this](const auto& entry) { UserLeaderBoardRecall(entry); }));
    // An earlier request may still be counting down; left running, it would call the new `fail`
    // too early.
    loadingCoroutine.Stop();
    loadingCoroutine = GameStart::Instance().StartRoutine(TimeOut());
}

Routine RankService::TimeOut() {
    // Counts frame time, so 20 seconds last about 1200 frames at 60 frames a second, with one
    // `onLoading` call in each.
    for (float left = CountDownTime; left > 0; left -= Time::Delta()) {
        Call(onLoading);
        co_await NextFrame();
    }
    OnLoginFail();
}

void RankService::LeaderBoardReturn(const std::optional<LeaderboardData::Board>& board) {
    // Stopped before anything else, so that the time-out can't report a failure once an answer is
    // here.
    loadingCoroutine.Stop();
    // Cleared even when the answer held no list, so entries of an earlier load don't linger.
    userDatas.clear();
    userDataDic.clear();
    if (!board)
        return Log::Error("排行榜数据为空");
    for (const LeaderboardData& entry : *board) {
        const UserDataPublic& user = userDatas.emplace_back(entry.ToUserDataPublic());
        // The map holds copies, so sorting the list afterwards doesn't touch it. When two entries
        // share an id, the later one stays.
        userDataDic[user.UserID] = user;
    }
    ExtensionMethods::QuickSort(
        userDatas, [](const UserDataPublic& a, const UserDataPublic& b) { return a.Ranking <=> b.Ranking; });
    Call(loadDataSuccess);
}

// Leaves the countdown alone, since that waits for the board only.
void RankService::UserLeaderBoardRecall(const LeaderboardData& entry) {
    SaveRankData2Local(entry.ToUserDataPublic());
    Call(loadPlayerDataSuccess);
}

void RankService::OnLoginFail() {
    loadingCoroutine.Stop();
    Call(loginFail);
}

void RankService::LoginRequest() {
    Log::Info("开始请求连接");
}

void RankService::ConnectCancel() {
    Log::Info("连接断开");
    loadingCoroutine.Stop();
}

UserDataPublic RankService::UserData() {
    auto& prefs = GameStart::Instance().PlayerPrefService();
    // Until an entry has been stored, a stand-by one is saved with the current player level and
    // rank 9999, so the read below finds an object.
    if (!prefs.UserPrefs().ContainsKey(RANKDATA_LOCAL))
        SaveRankData2Local({.UserName = "Me", .CurrentLevel = prefs.GetPlayerLevel(), .Ranking = 9999});
    return prefs.GetObject<UserDataPublic>(RANKDATA_LOCAL);
}

void RankService::SaveRankData2Local(const UserDataPublic& data) {
    GameStart::Instance().PlayerPrefService().SetObject(RANKDATA_LOCAL, data);
}

} // namespace PublicTools_Kelvast
