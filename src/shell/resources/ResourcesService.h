// The meta game's way to its assets: it owns the resource manager that the board is given too.
#pragma once

#include "board/model/resources/IResourcesManager.h"

namespace Tessel::Framework::MatchGame {

class ResourcesService {
public:
    using Manager = EliminateModule::IResourcesManager;
    using Request = std::shared_ptr<EliminateModule::IResourceAysnc>;

    explicit ResourcesService(std::unique_ptr<Manager> manager) : resourcesManager(std::move(manager)) {}

    Manager& ResourcesManager() const { return *resourcesManager; }
    void Initialize(std::function<void(Manager&)> onInitializeCompleted, std::function<void(float)> onInitialize) {
        resourcesManager->Initialize(std::move(onInitializeCompleted), std::move(onInitialize));
    }
    EliminateModule::ResourcesState ResourcesState() const { return resourcesManager->ResourcesState(); }

    // `T` is engine::Template or EliminateModule::TextAsset; an empty one when there is no such asset.
    template <class T>
    T LoadAsset(std::string_view path) {
        return resourcesManager->LoadAsset<T>(path);
    }
    // Poll the request's `IsDone` each frame, then read `EliminateModule::AssetAs<T>(request->Result())`.
    template <class T>
    Request LoadAssetAysnc(std::string_view path) {
        return resourcesManager->LoadAssetAysnc(path, EliminateModule::ASSET_TYPE_OF<T>);
    }

    bool BundleMode() const { return resourcesManager->BundleMode(); }
    void SetBundleMode(bool value) { resourcesManager->SetBundleMode(value); }
    void Release(const EliminateModule::Asset& asset) { resourcesManager->Release(asset); }
    std::vector<std::string> GetAllAssetPaths() const { return resourcesManager->GetAllAssetPaths(); }

private:
    std::unique_ptr<Manager> resourcesManager;
};

} // namespace Tessel::Framework::MatchGame
