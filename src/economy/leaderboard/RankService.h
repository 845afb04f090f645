#pragma once

#include "economy/leaderboard/LeaderboardData.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <map>

namespace PublicTools_Kelvast {

// Loads the leaderboard from the host, under a time-out, and keeps the player's own entry in the store.
class RankService : public engine::Tracked {
public:
    using Action = std::function<void()>;

    static constexpr const char* RANKDATA_LOCAL = "RANKDATA_LOCAL";
    static constexpr float CountDownTime = 20;

    // `onLoading` is called every frame until the board arrives (`onLoadEnd`) or the time is up (`fail`). The player's
    // own entry may come before or after that.
    void GetRankDataRequest(Action fail, Action onLoading, Action onLoadEnd, Action onLoadPlayerDataEnd);
    void LeaderBoardReturn(const std::optional<OrvelSDK::LeaderboardData::Board>& board);
    void UserLeaderBoardRecall(const OrvelSDK::LeaderboardData& entry);
    void OnLoginFail();
    void LoginRequest();
    void ConnectCancel();

    // The loaded board by rank, and by user id.
    const std::vector<UserDataPublic>& UserDatas() const { return userDatas; }
    const std::map<int, UserDataPublic>& UserDataDic() const { return userDataDic; }
    // The player's stored entry; the first read makes one.
    UserDataPublic UserData();
    void SaveRankData2Local(const UserDataPublic& data);

private:
    engine::Routine TimeOut();

    std::vector<UserDataPublic> userDatas;
    std::map<int, UserDataPublic> userDataDic;
    Action loginFail, onLoading, loadDataSuccess, loadPlayerDataSuccess;
    engine::RoutineHandle loadingCoroutine;
};

} // namespace PublicTools_Kelvast
