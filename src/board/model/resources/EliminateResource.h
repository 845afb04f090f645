#pragma once

#include "board/model/level/LevelValidation.h"
#include "board/model/resources/IResourcesManager.h"
#include "engine/scene/Component.h"

#include <map>

namespace EliminateModule {

class ItemScoreConfig;

// The board's asset loader. It preloads a listed set of templates at start-up, remembers everything that it has
// loaded, and reads level files.
class EliminateResource : public engine::Component {
public:
    using ProgressListener = std::function<void(float progress, bool isDone)>;

    // Starts the preload. The asset source must outlive the component.
    EliminateResource& InitialManager(IResourcesManager& source, ProgressListener onLoading,
                                      std::function<void()> onLoadCompleted);
    std::vector<std::string> GetPreLoadResourceInfos();
    void LoadResourcesAsync(std::vector<std::string> paths);
    bool IsResourcesLoadDone() const { return isLoadedDone; }

    // `T` is `engine::Template` or `TextAsset`. A missing asset logs a warning and gives an empty one.
    template <class T = engine::Template>
    T GetResource(std::string_view path) {
        return AssetAs<T>(GetResource(path, ASSET_TYPE_OF<T>));
    }
    // A template that is already loaded is handed over before the call returns.
    void GetResourceAsync(std::string path, std::function<void(engine::Template)> onLoaded);
    void ReleaseResource(const Asset& asset);

    ItemScoreConfig LoadItemScoreConfig();
    // Nothing for a missing level. A broken one logs what is wrong with it, and gives nothing too.
    std::optional<EliminateLevelData> LoadLevelData(int level, int playCount);

private:
    Asset GetResource(std::string_view path, AssetType type);
    void Remember(std::string_view path, const Asset& asset);
    engine::Routine Preload(std::vector<std::string> paths);
    engine::Routine LoadTemplate(std::string path, std::function<void(engine::Template)> onLoaded);
    std::optional<ItemTemplateFacts> FactsOf(EliminateItemType kind);

    IResourcesManager* resourcesManager = nullptr;
    std::map<std::string, Asset, std::less<>> loadedAssets;
    std::map<EliminateItemType, std::optional<ItemTemplateFacts>> itemFacts;
    bool isLoadedDone = false;
    ProgressListener onResourceLoading;
    std::function<void()> onResourceLoadCompleted;
};

} // namespace EliminateModule
