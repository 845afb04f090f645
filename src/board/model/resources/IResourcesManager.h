#pragma once

#include "engine/scene/Template.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The board opens no file itself: it gets every asset through this interface, which the game around it implements.
namespace EliminateModule {

NAMED_ENUM(ResourcesState, NotInitialized, Initializing, Completed, Error);

// A file that is not a template: a level, a list, a table. An empty one, without a path, stands for "none".
struct TextAsset {
    std::string path;
    std::string text;

    explicit operator bool() const { return !path.empty(); }
};

enum class AssetType { Template, Text };

// The first alternative is "none".
using Asset = std::variant<std::monostate, engine::Template, TextAsset>;

template <class T>
constexpr AssetType ASSET_TYPE_OF = std::is_same_v<T, TextAsset> ? AssetType::Text : AssetType::Template;

// None gives an empty `T`; an asset of another type throws.
template <class T>
T AssetAs(const Asset& asset) {
    return std::holds_alternative<std::monostate>(asset) ? T() : std::get<T>(asset);
}

// A load that finishes on a later frame. All its callbacks run on the main thread.
class IResourceAysnc {
public:
    virtual ~IResourceAysnc() = default;

    virtual IResourceAysnc& OnPreExecute(std::function<void()> callback) = 0;
    virtual IResourceAysnc& OnPostExecute(std::function<void(const Asset&)> callback) = 0;
    virtual IResourceAysnc& OnError(std::function<void(std::exception_ptr)> callback) = 0;
    virtual IResourceAysnc& OnFinish(std::function<void()> callback) = 0;
    virtual IResourceAysnc& OnProgressUpdate(std::function<void(float)> callback) = 0;
    virtual IResourceAysnc& Start(float delay = 0) = 0;

    virtual float Progress() const = 0;
    virtual Asset Result() const = 0;
    virtual std::exception_ptr Exception() const = 0;
    virtual bool IsDone() const = 0;
};

class IResourcesManager {
public:
    virtual ~IResourcesManager() = default;

    virtual void Initialize(std::function<void(IResourcesManager&)> onReady, std::function<void(float)> onProgress) = 0;
    virtual EliminateModule::ResourcesState ResourcesState() const = 0;

    // None when the path does not exist.
    virtual Asset LoadAsset(std::string_view path, AssetType type) = 0;
    template <class T>
    T LoadAsset(std::string_view path) {
        return AssetAs<T>(LoadAsset(path, ASSET_TYPE_OF<T>));
    }
    // The request is already started.
    virtual std::shared_ptr<IResourceAysnc> LoadAssetAysnc(std::string_view path, AssetType type) = 0;

    virtual bool BundleMode() const = 0;
    virtual void SetBundleMode(bool fromBundles) = 0;
    virtual void Release(const Asset& asset) = 0;
    // In a stable order.
    virtual std::vector<std::string> GetAllAssetPaths() const = 0;
};

} // namespace EliminateModule
