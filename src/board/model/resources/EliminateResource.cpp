/*
 * Loads assets through an IResourcesManager and keeps them by path in `loadedAssets`.
 * InitialManager must run first, because the other methods use the manager that it stores. It
 * starts Preload, which looks at its requests frame by frame and then fills `loadedAssets`;
 * GetResource and LoadTemplate look there before they load anything. LoadLevelData parses a level
 * and validates it with facts that FactsOf takes from the item templates.
 */
#include "board/model/resources/EliminateResource.h"

#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateLevelCoverData.h"
#include "board/play/results/ItemScoreConfig.h"
#include "engine/core/Log.h"

#include <set>

namespace EliminateModule {

using namespace engine;

namespace {

struct PreLoadResourcesInfoCover {
    std::vector<std::string> ResourcesFloders;
    std::vector<std::string> ResourcesPaths;

    void Describe(Fields& fields) {
        fields("ResourcesFloders", ResourcesFloders);
        fields("ResourcesPaths", ResourcesPaths);
    }
};

// A file that is missing or malformed is logged, and the game goes on with an empty record.
template <class Record>
Record ReadRecord(IResourcesManager& source, std::string_view path) {
    // Stays empty when the parsing throws, since it is assigned only once the whole record has
    // been read.
    Record record{};
    LogExceptions([&] {
        if (const auto file = source.LoadAsset<TextAsset>(path))
            record = Document::Parse(file.path, file.text).Root().As<Record>();
        else
            Log::Warning("无法加载资源, 找不到该资源{}", path);
    });
    return record;
}

} // namespace

EliminateResource& EliminateResource::InitialManager(IResourcesManager& source, ProgressListener onLoading,
                                                     std::function<void()> onLoadCompleted) {
    // Just the address is kept, so the manager must outlive its use here.
    resourcesManager = &source;
    onResourceLoading = std::move(onLoading);
    onResourceLoadCompleted = std::move(onLoadCompleted);
    loadedAssets.clear();
    LoadResourcesAsync(GetPreLoadResourceInfos());
    return *this;
}

std::vector<std::string> EliminateResource::GetPreLoadResourceInfos() {
    const auto listed = ReadRecord<PreLoadResourcesInfoCover>(*resourcesManager, EliminateConst::PreLoadAssetPath);
    auto paths = listed.ResourcesPaths;
    // Folders are compared as plain beginnings of the path: "ui/a" also takes in "ui/abc/x".
    for (const auto& path : resourcesManager->GetAllAssetPaths())
        if (std::ranges::any_of(listed.ResourcesFloders, [&](const auto& folder) { return path.starts_with(folder); }))
            paths.push_back(path);

    std::set<std::string> seen;
    // `insert` reports false for a path seen before, so the first of each stays and no asset is
    // requested twice.
    std::erase_if(paths, [&](const std::string& path) { return !seen.insert(path).second; });
    return paths;
}

void EliminateResource::LoadResourcesAsync(std::vector<std::string> paths) {
    StartRoutine(Preload(std::move(paths)));
}

// Takes the paths by value, because the routine goes on after its caller has returned.
Routine EliminateResource::Preload(std::vector<std::string> paths) {
    isLoadedDone = false;
    std::vector<std::shared_ptr<IResourceAysnc>> requests;
    for (const auto& path : paths)
        requests.push_back(resourcesManager->LoadAssetAysnc(path, AssetType::Template));

    for (bool areAllDone = false; !areAllDone;) {
        const auto doneCount = std::ranges::count_if(requests, &IResourceAysnc::IsDone);
        // With no paths, 0 equals 0 and loading is done at once, so the division below never has a
        // zero divisor. With 3 of 4 requests done it reports 0.75.
        areAllDone = doneCount == std::ssize(requests);
        if (onResourceLoading)
            onResourceLoading(areAllDone ? 1 : static_cast<float>(doneCount) / requests.size(), false);
        co_await NextFrame();
    }

    // A failed load is remembered too, so that it is not tried again during play.
    for (std::size_t i = 0; i < paths.size(); ++i)
        loadedAssets[paths[i]] = requests[i]->Result();
    // Set first: a listener may well start a level.
    isLoadedDone = true;
    if (onResourceLoadCompleted)
        onResourceLoadCompleted();
    // `true` marks the final report, after the completion listener has run; a report of 1 from the
    // loop still carries `false`.
    if (onResourceLoading)
        onResourceLoading(1, true);
}

Asset EliminateResource::GetResource(std::string_view path, AssetType type) {
    // The path alone is the key, so `type` matters only when the asset is not yet known. A failed
    // preload is found here too and returned as it is.
    if (const auto known = loadedAssets.find(path); known != loadedAssets.end())
        return known->second;
    const Asset asset = resourcesManager->LoadAsset(path, type);
    Remember(path, asset);
    return asset;
}

// Unlike Preload, this keeps no failed load, so the next request for the path tries again.
// `emplace` leaves an entry that another load has stored meanwhile as it is.
void EliminateResource::Remember(std::string_view path, const Asset& asset) {
    if (std::holds_alternative<std::monostate>(asset))
        Log::Warning("无法加载资源, 找不到该资源{}", path);
    else
        loadedAssets.emplace(path, asset);
}

void EliminateResource::GetResourceAsync(std::string path, std::function<void(Template)> onLoaded) {
    StartRoutine(LoadTemplate(std::move(path), std::move(onLoaded)));
}

Routine EliminateResource::LoadTemplate(std::string path, std::function<void(Template)> onLoaded) {
    Asset asset;
    if (const auto known = loadedAssets.find(path); known != loadedAssets.end()) {
        asset = known->second;
    } else {
        const auto request = resourcesManager->LoadAssetAysnc(path, AssetType::Template);
        while (!request->IsDone())
            co_await NextFrame();
        asset = request->Result();
        Remember(path, asset);
    }
    // Also called after a failed load, so a listener must be ready for that.
    if (onLoaded)
        onLoaded(AssetAs<Template>(asset));
}

void EliminateResource::ReleaseResource(const Asset& asset) {
    resourcesManager->Release(asset);
}

ItemScoreConfig EliminateResource::LoadItemScoreConfig() {
    return ReadRecord<ItemScoreConfig>(*resourcesManager, EliminateConst::ITEM_SCORE_CONFIG);
}

// Gives nothing when the file is missing, too short, malformed or fails validation. A
// LevelFormatError is a `runtime_error`, so the handler below catches those of the readers and of
// ValidateLevel alike.
std::optional<EliminateLevelData> EliminateResource::LoadLevelData(int level, int playCount) {
    const auto file = resourcesManager->LoadAsset<TextAsset>(Format("{}{}.txt", EliminateConst::LEVEL_PREPATH, level));
    if (!file)
        return std::nullopt;
    try {
        const auto cover = EliminateLevelCoverData::ToCoverData(file.text);
        if (!cover)
            throw std::runtime_error("the text is too short");
        const auto& subLevel = cover->SubLevelFor(playCount);
        // The tutorial passes over its own faulty steps, so they don't keep a level from being played.
        EliminateLevelData board = subLevel;
        board.tutoralData = {};
        ValidateLevel(board, [this](EliminateItemType kind) { return FactsOf(kind); });
        // Returns the level as it was read, with its tutorial; `board` served just for the check.
        return subLevel;
    } catch (const std::runtime_error& fault) {
        Log::Error("Level {} is broken: {}", level, fault.what());
        return std::nullopt;
    }
}

std::optional<ItemTemplateFacts> EliminateResource::FactsOf(EliminateItemType kind) {
    if (const auto known = itemFacts.find(kind); known != itemFacts.end())
        return known->second;

    // Stays empty when there is no template or its sample has no EliminateItem, and ValidateLevel
    // then refuses the kind.
    std::optional<ItemTemplateFacts> facts;
    if (const auto itemTemplate = GetResource(EliminateItemData::GetItemAssetPath(kind))) {
        const auto sample = itemTemplate.InstantiateInactive(Owner());
        if (const auto item = sample->Get<EliminateItem>()) {
            const auto& traits = item->Traits();
            facts.emplace();
            // In other cases the facts exist but name no limit. With a `totalLifeCount` of 3, a
            // level that gives 4 lives is refused.
            if (traits.customLife && !traits.oneType)
                facts->maxCustomLife = traits.totalLifeCount;
        }
        sample->DestroyNow();
    }
    // An empty answer is remembered as well, so a kind is sampled once, however many cells use it.
    return itemFacts[kind] = facts;
}

} // namespace EliminateModule
