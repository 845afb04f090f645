#pragma once

#include "screens/map/IDataSource.h"

#include <map>

namespace Tessel::Framework::MatchGame {

class LevelData;

// Feeds the level map with one button record for each level.
class LevelDataSource : public Map::IDataSource {
public:
    explicit LevelDataSource(const LevelData& levelData) : levelData(levelData) {}
    const Map::LevelButtonInfo* GetLevelData(int level) override;

private:
    const LevelData& levelData;
    std::map<int, Map::LevelButtonInfo> levelButtonInfos;
};

} // namespace Tessel::Framework::MatchGame
