#pragma once

#include "board/model/level/EliminateItemType.h"

#include <string>
#include <string_view>
#include <vector>

namespace EliminateModule {

// What a collector takes. `None` means that the item is no collector.
struct EliminateCollectData {
    EliminateItemType collectType = EliminateItemType::None;
    int count = 1;

    static std::string ToCollectString(const EliminateCollectData& data, int depth);
    static EliminateCollectData ToCollectData(std::string_view text, int depth);
};

// One item of a level: in a cell, or as the controller of a multi-cell item with its parts. A record of kind `None`
// is empty. The class also knows under which paths each kind's templates are found.
struct EliminateItemData {
    bool isRandomItem = false;
    EliminateItemType itemType = EliminateItemType::Match1;
    // For a `Random` item: one kind per colour, to draw from in place of the page's palette.
    std::vector<EliminateItemType> randomItemTypes{};
    int gridH = 0;
    int gridW = 0;
    bool isFilthy = false;
    int customLife = -1;
    EliminateItemType controllerType = EliminateItemType::None;
    std::vector<EliminateItemData> itemListeners{};
    std::vector<EliminateItemData> tails{};
    // A train's path, from its destination back towards the train.
    std::vector<int> pathH{};
    std::vector<int> pathW{};
    EliminateCollectData collectData{};

    static std::string ToItemString(const EliminateItemData& data, int depth);
    static EliminateItemData ToItemData(std::string_view text, int depth);

    // Empty for a kind that has no folder; its other paths then begin with the slash.
    static std::string GetItemAssetBasePath(EliminateItemType kind);
    static const std::string& GetItemAssetPath(EliminateItemType kind);
    static const std::string& GetFlyItemName(EliminateItemType kind);
    static const std::string& TargetPath(EliminateItemType kind);
    static const std::string& GetItemCrushEffectAssetPath(EliminateItemType kind);
    // The line or bomb effect of a special piece; empty for other kinds.
    static std::string GetParticleName(EliminateItemType kind);
    // The first kind of the kind's family.
    static EliminateItemType GetOriginType(EliminateItemType kind);
};

} // namespace EliminateModule
