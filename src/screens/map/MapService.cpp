/*
 * Loads the level map over several frames, keeps it hidden until asked for, and answers taps by
 * opening the level window. Loading runs as a routine, and its completion callback marks the point
 * from which callers may show the map or move the icon. The service owns the level data, to which
 * the map's chapters keep a plain pointer.
 */
#include "screens/map/MapService.h"

#include "economy/progress/LevelDataSource.h"
#include "engine/scene/Object.h"
#include "screens/map/Map.h"
#include "shell/AssetsDataPathPrefix.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/resources/ResourcesService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

MapService::MapService() = default;
// Defined here because the data source's type is incomplete in the header, and deleting it needs
// the full type.
MapService::~MapService() = default;

void MapService::Initialize(std::function<void()> onCompleted, std::function<void(float)> onLoading) {
    // The flag goes up before the loading starts; later calls return without running their
    // callbacks.
    if (!std::exchange(isLoaded, true))
        GameStart::Instance().StartRoutine(Load(std::move(onCompleted), std::move(onLoading)));
}

Routine MapService::Load(std::function<void()> onCompleted, std::function<void(float)> onLoading) {
    GameStart& game = GameStart::Instance();
    const auto request = game.ResourcesService().LoadAssetAysnc<Template>(
        AssetsDataPathPrefix::TemplatePath(AssetsDataPathPrefix::Map, "Map1/Map"));
    while (!request->IsDone()) {
        if (onLoading)
            onLoading(request->Progress());
        co_await NextFrame();
    }
    if (request->Exception())
        std::rethrow_exception(request->Exception());

    map = EliminateModule::AssetAs<Template>(request->Result()).Instantiate()->Get<Map::Map>();
    // The map computes its camera limits from this on its first frame, so it has to come before
    // the wait below.
    map->SetMaxLevelNum(game.MaxLevel());
    HideMap();
    while (!map->IsInitialized())
        co_await NextFrame();

    map->OnLevelButtonClick().Subscribe(this, &MapService::OnLevelButtonClick);
    dataSource = std::make_unique<LevelDataSource>(game.LevelMapData());
    map->SetDataSource(dataSource.get());
    if (onCompleted)
        onCompleted();
}

void MapService::ShowMap(int level, int attchLevel) {
    map->SetActive(true);
    // Comes before the icon, whose position is read from the chapters' buttons.
    map->FlashToLevel(level);
    map->AttchUserIconTo(attchLevel == -1 ? level : attchLevel);
}

void MapService::HideMap() {
    map->SetActive(false);
}

void MapService::Jump(int level, std::function<void()> onCompleted) {
    map->JumpToLevel(level, std::move(onCompleted));
}

bool MapService::MapInteractable() const {
    return map && map->Interactable();
}

void MapService::SetMapInteractable(bool value) {
    if (map)
        map->SetInteractable(value);
}

void MapService::OnLevelButtonClick(int level) {
    GameStart& game = GameStart::Instance();
    if (!game.MainMeunInteractable())
        return;
    AudioServiceExtension::PlayButtonClick();
    // The click has already sounded, even for a level out of reach.
    if (game.IsOutOfLevelRange(level) || level > game.CurPlayerLevel())
        return;
    game.SetPlayingLevel(level);
    game.OpenLevelWindow(GameLoadingType::Game, nullptr, true, level);
}

} // namespace Tessel::Framework::MatchGame
