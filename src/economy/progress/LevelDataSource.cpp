/*
 * Builds the map's button records on demand and keeps them by level, so each is filled once and
 * then reused.
 */
#include "economy/progress/LevelDataSource.h"

#include "economy/progress/LevelData.h"
#include "economy/progress/LevelService.h"
#include "shell/GameStart.h"

namespace Tessel::Framework::MatchGame {

const Map::LevelButtonInfo* LevelDataSource::GetLevelData(int level) {
    const GameStart& game = GameStart::Instance();
    const LevelRow* row = levelData.GetItem(level);
    if (!row || game.IsOutOfLevelRange(level))
        return nullptr;
    // Entries of a std::map stay in place when others are added, so pointers returned earlier
    // remain valid.
    const auto [entry, isNew] = levelButtonInfos.try_emplace(level);
    Map::LevelButtonInfo& info = entry->second;
    if (isNew)
        info = {.Level = level, .Type = row->Type, .StarsPo = &game.LevelService().GetPassLevelInfoPo(level)};
    // Set on every call, as the player's level rises while the cached record stays.
    info.PlayerLevel = game.CurPlayerLevel();
    return &info;
}

} // namespace Tessel::Framework::MatchGame
