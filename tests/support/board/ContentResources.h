#pragma once

#include "board/model/resources/IResourcesManager.h"

namespace EliminateModule::test {

// Serves the built content to a board that runs without the game around it. A load takes one frame.
class ContentResources : public IResourcesManager {
public:
    void Initialize(std::function<void(IResourcesManager&)> onReady, std::function<void(float)> onProgress) override;
    EliminateModule::ResourcesState ResourcesState() const override { return ResourcesState::Completed; }
    Asset LoadAsset(std::string_view path, AssetType type) override;
    std::shared_ptr<IResourceAysnc> LoadAssetAysnc(std::string_view path, AssetType type) override;
    bool BundleMode() const override { return bundleMode; }
    void SetBundleMode(bool fromBundles) override { bundleMode = fromBundles; }
    void Release(const Asset& asset) override { released.push_back(asset); }
    std::vector<std::string> GetAllAssetPaths() const override;

    // Paths that contain one of these texts do not exist.
    std::vector<std::string> missing;
    // What the board handed back, in order.
    std::vector<Asset> released;

private:
    bool bundleMode = false;
};

} // namespace EliminateModule::test
