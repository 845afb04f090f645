// The game's resource manager. It reads from the content that the application has mounted: the packed archive in
// bundle mode, else the content folder. The paths are the same for both.
#pragma once

#include "board/model/resources/IResourcesManager.h"
#include "engine/scene/Routine.h"

namespace Tessel::Framework::MatchGame {

class BundleResourcesManager : public EliminateModule::IResourcesManager {
public:
    using Asset = EliminateModule::Asset;
    using AssetType = EliminateModule::AssetType;

    ~BundleResourcesManager() override { initializing.Stop(); }

    // Refused while it runs and after it has succeeded; may be tried again after an error.
    void Initialize(std::function<void(IResourcesManager&)> onReady, std::function<void(float)> onProgress) override;
    EliminateModule::ResourcesState ResourcesState() const override { return state; }

    using IResourcesManager::LoadAsset;
    Asset LoadAsset(std::string_view path, AssetType type) override;
    std::shared_ptr<EliminateModule::IResourceAysnc> LoadAssetAysnc(std::string_view path, AssetType type) override;

    bool BundleMode() const override { return bundleMode; }
    void SetBundleMode(bool fromBundles) override { bundleMode = fromBundles; }
    // Assets stay loaded for the whole run.
    void Release(const Asset&) override {}
    std::vector<std::string> GetAllAssetPaths() const override;

private:
    engine::Routine LoadManifest(std::function<void(IResourcesManager&)> onReady,
                                 std::function<void(float)> onProgress);

    EliminateModule::ResourcesState state = EliminateModule::ResourcesState::NotInitialized;
    bool bundleMode = true;
    engine::RoutineHandle initializing;
};

} // namespace Tessel::Framework::MatchGame
