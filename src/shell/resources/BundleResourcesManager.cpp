/*
 * Brings the resource manager up through a small state machine and serves assets by path, either
 * at once or through a request. Initialize starts LoadManifest as a routine, which settles the
 * state before it reports back. Both ways of loading end in Read and differ in how they treat a
 * missing asset: LoadAsset returns an empty one, while the request fails with an exception.
 * Neither checks the state first.
 */
#include "shell/resources/BundleResourcesManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "shell/resources/ResourceAysncAdpter.h"
#include "shell/tools/SingletonMgr.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;
using EliminateModule::Asset;
using EliminateModule::AssetType;
using State = EliminateModule::ResourcesState;

namespace {

// None for a missing file; a malformed one throws.
Asset Read(std::string_view path, AssetType type) {
    // Templates have their own lookup and skip the Exists test. One that isn't found becomes the
    // empty Asset, which LoadAssetAysnc turns into an exception.
    if (type == AssetType::Template) {
        const Template found = Template::Find(path);
        return found ? Asset(found) : Asset();
    }
    if (!Assets::Exists(path))
        return {};
    std::string text = Assets::Read(path);
    return EliminateModule::TextAsset{std::string(path), std::move(text)};
}

} // namespace

void BundleResourcesManager::Initialize(std::function<void(IResourcesManager&)> onReady,
                                        std::function<void(float)> onProgress) {
    // A refused call returns here, so neither of its callbacks is ever called. After an error the
    // switch falls out and the start is repeated.
    switch (state) {
    case State::Initializing: return Log::Warning("====>正在初始化ResourcesManager，请等候初始化结果！");
    case State::Completed: return Log::Warning("====>ResourcesManager已经初始化，请勿重复初始化！");
    case State::Error: Log::Warning("====>ResourcesManager初始化失败的"); break;
    case State::NotInitialized: break;
    }
    state = State::Initializing;
    initializing = PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(
        LoadManifest(std::move(onReady), std::move(onProgress)));
}

Routine BundleResourcesManager::LoadManifest(std::function<void(IResourcesManager&)> onReady,
                                             std::function<void(float)> onProgress) {
    if (onProgress)
        onProgress(0);
    co_await NextFrame();

    // Set before the attempt, so that an exception or an empty listing leaves Error standing. Left
    // at Initializing, the manager would refuse every later Initialize.
    state = State::Error;
    LogExceptions([&] {
        if (GetAllAssetPaths().empty())
            throw Error("The content {} lists no assets.", bundleMode ? "archive" : "folder");
        state = State::Completed;
    });
    if (onProgress)
        onProgress(1);
    // Called after a failure too, so the callback has to look at ResourcesState.
    if (onReady)
        onReady(*this);
}

Asset BundleResourcesManager::LoadAsset(std::string_view path, AssetType type) {
    // Callers may ask for what need not exist, and report for themselves what must.
    if (Assets::Resolve(path).empty())
        Log::Error("找不到资源{}", path);
    return Read(path, type);
}

std::shared_ptr<EliminateModule::IResourceAysnc> BundleResourcesManager::LoadAssetAysnc(std::string_view path,
                                                                                        AssetType type) {
    // The task runs on a later frame, when the caller's view may have expired, hence the copy of
    // the path.
    auto request = std::make_shared<EliminateModule::ResourceAysncAdpter>([path = std::string(path), type] {
        Asset asset = Read(path, type);
        if (std::holds_alternative<std::monostate>(asset))
            throw Error("找不到资源{}", path);
        return asset;
    });
    request->Start();
    return request;
}

std::vector<std::string> BundleResourcesManager::GetAllAssetPaths() const {
    return Assets::AllPaths();
}

} // namespace Tessel::Framework::MatchGame
