/*
 * Collects the figures shown when a level ends and the icons and counts of its targets. For the
 * level being played these come from the HUD, the scorer and the statistics; for a level that need
 * not be running they are read from its data and target templates. The lists it fills run in
 * parallel, so one index means the same target in each.
 */
#include "board/model/items/ICollection.h"
#include "board/model/resources/EliminateResource.h"
#include "board/play/EliminateManager.h"
#include "board/play/results/EliminateLoseInfo.h"
#include "board/play/results/EliminateStatistics.h"
#include "board/play/results/GameScorer.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/hud/EliminateTargetSlot.h"
#include "engine/core/Error.h"

namespace EliminateModule {

using namespace engine;

// Throws when there is no HUD, so it must be called before the level is taken down.
// GetEliminateLoseInfo has the same condition, as it builds on this.
EliminateStatisticsData EliminateManager::InstantiateStatisticsData() {
    if (!gamingUI)
        throw Error("there are no statistics without a level");
    auto data = statistics->InstantiateStatisticsData(currentLevel, gameScorer->TotalScoreOnThisGame(),
                                                      currentLevelData->countDown, interactionUsedCount,
                                                      collectionItemCreator->GetCollectionCounter());
    std::vector<Kind> kinds;
    std::vector<Sprite> icons;
    std::vector<int> counts;
    gamingUI->GetTargetCurrentInfo(kinds, icons, counts);
    // The HUD must list its targets in the order of the level data, because targets[i] is paired
    // with kinds[i] by index alone.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        data.TargetCollectInfos.push_back({kinds[i], icons[i], currentLevelData->targets[i].Count, counts[i]});
    return data;
}

// Splits the target records into three parallel lists, while the full records stay available in
// StatisticsData.
EliminateLoseInfo EliminateManager::GetEliminateLoseInfo(EliminateLoseType loseType) {
    EliminateLoseInfo info{.LoseType = loseType, .StatisticsData = InstantiateStatisticsData()};
    for (const TargetCollectInfo& target : info.StatisticsData.TargetCollectInfos) {
        info.TargetIcons.push_back(target.Icon);
        info.TargetCounts.push_back(target.Count);
        info.OrginTargetCounts.push_back(target.TotalCount);
    }
    return info;
}

bool EliminateManager::GetTargetCurrentInfo(std::vector<Kind>& itemTypes, std::vector<Sprite>& targetIcons,
                                            std::vector<int>& targetCounts) const {
    // Without a HUD the lists are left as they were and the result is false.
    if (gamingUI)
        gamingUI->GetTargetCurrentInfo(itemTypes, targetIcons, targetCounts);
    return static_cast<bool>(gamingUI);
}

// Returns false if a template is missing, with the lists filled only up to that point: if the
// second of three targets has none, each list holds one entry. A level without targets gives false
// too.
bool EliminateManager::GetTargetOriginInfo(const EliminateLevelData& level, std::vector<Sprite>& targetIcons,
                                           std::vector<int>& targetCounts) {
    targetIcons.clear();
    targetCounts.clear();
    for (const EliminateTargetData& target : level.targets) {
        const auto source = resources->GetResource(EliminateItemData::TargetPath(target.targetType));
        if (!source)
            return false;
        // The icon can only be read from an instance, so an inactive copy is made for that and
        // destroyed at once, before it can show on the board.
        const auto icon = source.InstantiateInactive();
        targetIcons.push_back(EliminateTargetSlot::IconOf(*icon));
        targetCounts.push_back(target.Count);
        icon->DestroyNow();
    }
    return !level.targets.empty();
}

} // namespace EliminateModule
