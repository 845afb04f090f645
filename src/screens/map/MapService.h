// Loads the level map once, shows and hides it, and turns a tap on a level that the player has reached into the
// level-start panel.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>

namespace Tessel::Framework::MatchGame {

namespace Map {
class IDataSource;
class Map;
} // namespace Map

class MapService : public engine::Tracked {
public:
    MapService();
    ~MapService() override;

    // Only the first call counts.
    void Initialize(std::function<void()> onCompleted, std::function<void(float)> onLoading);
    // Centres on `level`, with the player's icon on `attchLevel`, or on `level` when that is -1.
    void ShowMap(int level, int attchLevel = -1);
    void HideMap();
    // The icon hops to the level.
    void Jump(int level, std::function<void()> onCompleted);
    bool MapInteractable() const;
    void SetMapInteractable(bool value);
    void OnLevelButtonClick(int level);
    // Empty until it has loaded.
    engine::Handle<Map::Map> LoadedMap() const { return map; }

private:
    engine::Routine Load(std::function<void()> onCompleted, std::function<void(float)> onLoading);

    engine::Handle<Map::Map> map;
    std::unique_ptr<Map::IDataSource> dataSource;
    bool isLoaded = false;
};

} // namespace Tessel::Framework::MatchGame
