/*
 * Rates scores in stars, keeps the best result of a won level in a persistent record, and counts
 * the failures and retries of the level the player stands on. A win goes from OnGameWinned through
 * the level's record to the star box; a failure goes into levelData and straight on to the prefs.
 * Initialize has to run before the counters are read: a levelData still at level 0 looks outdated,
 * and zeros would be saved over the stored counts.
 */
#include "economy/progress/LevelService.h"

#include "activities/starbox/StarBoxService.h"
#include "economy/progress/LevelData.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/prefs/PresistentService.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void LevelService::LevelData::Describe(Fields& f) {
    f("level", level);
    f("failedTimes", failedTimes);
    f("retryTimes", retryTimes);
}

Json LevelService::LevelData::ToJson() const {
    Json record;
    record.Set("level", level);
    record.Set("failedTimes", failedTimes);
    record.Set("retryTimes", retryTimes);
    return record;
}

int LevelService::PlayerLevel() const {
    return GameStart::Instance().PlayerPrefService().GetPlayerLevel();
}

const LevelRow* LevelService::GetLevelDataItem(int level) const {
    return GameStart::Instance().LevelMapData().GetItem(level);
}

// Both thresholds are inclusive: with TwoStars at 500 and ThreeStars at 900, 499 rates 1, 500
// rates 2 and 900 rates 3. A level without a row rates 1.
int LevelService::GetStarCount(int level, int score) const {
    const LevelRow* row = GetLevelDataItem(level);
    if (!row)
        return 1;
    return score >= row->ThreeStars ? 3 : score < row->TwoStars ? 1 : 2;
}

PresistentObject<PassLevelInfo>& LevelService::GetPassLevelInfoPo(int level) const {
    auto& record =
        GameStart::Instance().PresistentService().GetPresistentObject<PassLevelInfo>(PassLevelInfoKey(level));
    // The score stays 0 here, so the next win sets the first real best score, while its stars can
    // no longer rise.
    if (level < PlayerLevel() && record.Get().IsInvaild())
        record.Set({.level = level, .stars = 3});
    return record;
}

// Call this before the player level moves past the won level. Otherwise a first win finds its
// empty record filled with three stars, and the star box hears nothing of it.
void LevelService::OnGameWinned(int level, int score) {
    auto& record = GetPassLevelInfoPo(level);
    const PassLevelInfo best = record.Get();
    const int stars = GetStarCount(level, score);
    // The star box gets the old and the new count, say 1 and 3, and isn't called when a replay
    // earns no more stars than before.
    if (best.stars < stars)
        GameStart::Instance().StarBoxService().OnGameWinned(level, best.stars, stars);
    // Stars and score are kept apart, so the two may come from different wins.
    record.Set({level, std::max(best.stars, stars), std::max(best.score, score)});
}

void LevelService::OnLevelFailed(int level, GameLoadingType loadingType) {
    if (!IsCurrentPlayLevel(level))
        return;
    if (loadingType == GameLoadingType::RetryGameFail) {
        ++levelData.failedTimes;
    } else if (loadingType == GameLoadingType::RetryGame) {
        ++levelData.retryTimes;
    } else {
        // Indexed by the enum's value, so the names must stand in the order of GameLoadingType.
        // This branch returns without counting or saving.
        constexpr const char* names[] = {"MainMenu", "Game", "SpecialGame", "RetryGame", "RetryGameFail", "Activity"};
        return Log::Warning("出现了不明失败类型[{}]", names[static_cast<int>(loadingType)]);
    }
    levelData.level = level;
    SaveLevelData();
}

void LevelService::UpdateLevelDataIfNeed() {
    // Counts for level 12 are dropped once the player is at 13, and both start again from 0.
    if (levelData.level >= PlayerLevel())
        return;
    levelData = {.level = PlayerLevel()};
    SaveLevelData();
}

int LevelService::GetCurrentLevelFailedTimes() {
    UpdateLevelDataIfNeed();
    return levelData.failedTimes;
}

int LevelService::GetCurrentLevelRetryTimes() {
    UpdateLevelDataIfNeed();
    return levelData.retryTimes;
}

void LevelService::LoadLevelData() {
    levelData = GameStart::Instance().PlayerPrefService().GetObject<LevelData>(LevelFailureDataSaveKey);
    // Level 0 marks a record that was never filled; the fresh one isn't saved until a count or the
    // level changes.
    if (levelData.level == 0)
        levelData = {.level = PlayerLevel()};
}

void LevelService::SaveLevelData() const {
    GameStart::Instance().PlayerPrefService().SetObject(LevelFailureDataSaveKey, levelData);
}

} // namespace Tessel::Framework::MatchGame
