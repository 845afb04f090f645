// What the level map needs to know about a level, and where it asks for it.
#pragma once

namespace Tessel::Framework::MatchGame {
struct PassLevelInfo;
template <class T>
class PresistentObject;
} // namespace Tessel::Framework::MatchGame

namespace Tessel::Framework::MatchGame::Map {

struct LevelButtonInfo {
    int Level = 0;
    int Type = 0; // 1 shows as a hard level
    PresistentObject<PassLevelInfo>* StarsPo = nullptr;
    int PlayerLevel = 0;
};

class IDataSource {
public:
    virtual ~IDataSource() = default;
    // Null for a level that does not exist. The record lives as long as the source.
    virtual const LevelButtonInfo* GetLevelData(int level) = 0;
};

} // namespace Tessel::Framework::MatchGame::Map
