#pragma once

#include "economy/progress/PassLevelInfo.h"
#include "shell/Constant.h"

#include <string>

namespace Tessel::Framework::MatchGame {

struct LevelRow;
template <class T>
class PresistentObject;

// What the meta game knows of the player's way through the levels: how a score rates, the best result of every won
// level, and how often the newest level was tried again.
class LevelService {
public:
    static constexpr const char* LevelFailureDataSaveKey = "[LevelService][LevelFailureData]";
    static std::string PassLevelInfoKey(int level) { return "PassLevelInfo" + std::to_string(level); }

    struct LevelData {
        void Describe(engine::Fields& fields);
        engine::Json ToJson() const;

        int level = 0; // the player level that the counts are for
        int failedTimes = 0;
        int retryTimes = 0;
    };

    void Initialize() { LoadLevelData(); }

    int PlayerLevel() const;
    bool IsCurrentPlayLevel(int level) const { return level == PlayerLevel(); }
    const LevelRow* GetLevelDataItem(int level) const;
    // 1 to 3: a won level always rates a star.
    int GetStarCount(int level, int score) const;
    // A level that was passed without leaving a record is given three stars.
    PresistentObject<PassLevelInfo>& GetPassLevelInfoPo(int level) const;

    void OnGameWinned(int level, int score);
    void OnLevelFailed(int level, GameLoadingType loadingType);
    void UpdateLevelDataIfNeed();
    int GetCurrentLevelFailedTimes();
    int GetCurrentLevelRetryTimes();
    void LoadLevelData();
    void SaveLevelData() const;

private:
    LevelData levelData;
};

} // namespace Tessel::Framework::MatchGame
