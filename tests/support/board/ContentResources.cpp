/*
 * Answers a board's resource requests directly from the content assets. A load is looked up at
 * once: text is read from the asset files, and anything else is searched for as a template. The
 * asynchronous form runs that same lookup straight away and only holds the answer back until the
 * frame counter has moved on.
 */
#include "support/board/ContentResources.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace EliminateModule::test {

using namespace engine;

namespace {

// The board only polls its requests.
class Request : public IResourceAysnc {
public:
    explicit Request(Asset asset) : asset(std::move(asset)) {}

    IResourceAysnc& OnPreExecute(std::function<void()>) override { Refuse(); }
    IResourceAysnc& OnPostExecute(std::function<void(const Asset&)>) override { Refuse(); }
    IResourceAysnc& OnError(std::function<void(std::exception_ptr)>) override { Refuse(); }
    IResourceAysnc& OnFinish(std::function<void()>) override { Refuse(); }
    IResourceAysnc& OnProgressUpdate(std::function<void(float)>) override { Refuse(); }
    IResourceAysnc& Start(float) override { return *this; }
    float Progress() const override { return IsDone() ? 1 : 0; }
    Asset Result() const override { return IsDone() ? asset : Asset(); }
    std::exception_ptr Exception() const override { return nullptr; }
    // A request made in frame 10 shows no progress and an empty asset throughout frame 10, and is
    // done from frame 11 on, whether or not Start was called.
    bool IsDone() const override { return Time::Frame() > startFrame; }

private:
    [[noreturn]] static void Refuse() { throw Error("this request can only be polled"); }

    Asset asset;
    std::int64_t startFrame = Time::Frame();
};

} // namespace

void ContentResources::Initialize(std::function<void(IResourcesManager&)> onReady,
                                  std::function<void(float)> onProgress) {
    // Both callbacks run before this returns, so whatever they use must be set up beforehand.
    onProgress(1);
    onReady(*this);
}

Asset ContentResources::LoadAsset(std::string_view path, AssetType type) {
    const auto hides = [&](const std::string& text) { return path.find(text) != std::string_view::npos; };
    // Checked before the type, so texts and templates are hidden alike. A match anywhere in the
    // path is enough.
    if (std::ranges::any_of(missing, hides))
        return {};
    if (type == AssetType::Text)
        return Assets::Exists(path) ? Asset(TextAsset{std::string(path), Assets::Read(path)}) : Asset();
    const Template found = Template::Find(path);
    return found ? Asset(found) : Asset();
}

std::shared_ptr<IResourceAysnc> ContentResources::LoadAssetAysnc(std::string_view path, AssetType type) {
    return std::make_shared<Request>(LoadAsset(path, type));
}

std::vector<std::string> ContentResources::GetAllAssetPaths() const {
    return Assets::AllPaths();
}

} // namespace EliminateModule::test
