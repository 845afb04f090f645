/*
 * Puts a new piece into the spawner's cell each time Spawn finds a kind for it, once
 * InitialSpawner has loaded the level's lists. Scripted kinds are used up first; after them comes
 * a draw that reads the current page counts from the manager. The last two kinds are remembered,
 * so that a third drop of one colour in a row can be ruled out. When the level is won, plain
 * colours replace all of this.
 */
#include "board/play/EliminateSpawn.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/items/ICollection.h"
#include "board/play/EliminateManager.h"
#include "engine/core/Random.h"

namespace EliminateModule {

using namespace engine;

using enum EliminateItemType;

// Meant to run once, since kinds are appended and `certainIndex` is not set back. `rates` must
// cover every entry of `itemTypes`, or at() throws; only the limits may be missing.
void EliminateSpawn::InitialSpawner(ManagerHandle driver, GridHandle grid, const EliminateSpawnData& data) {
    manager = driver;
    belongGrid = grid;
    certainTypes = data.centernTypes;
    breakTripple = data.breakTripple;

    // A list of limits that is too short is left out as a whole, and the target links go with the caps.
    const std::size_t count = data.itemTypes.size();
    const bool hasFloors = data.mustExistThresholds.size() >= count;
    const bool hasCaps = data.sameTimeThresholds.size() >= count;
    for (std::size_t i = 0; i < count; ++i) {
        const auto type = data.itemTypes[i];
        auto& list = type == CoverIce1 || type == CoverIce2 ? upSpawnTypes : spawnTypes;
        // A limit of -1 is off: no count is below it, and IsFreezed wants a cap above 0.
        list.push_back(
            {.type = type,
             .rate = data.rates.at(i),
             .mustExistThreshold = hasFloors ? data.mustExistThresholds[i] : -1,
             .sameTimeThreshold = hasCaps ? data.sameTimeThresholds[i] : -1,
             .lessThanTargetCount = hasCaps && i < data.lessThanTargetCounts.size() && data.lessThanTargetCounts[i]});
    }
}

ItemList EliminateSpawn::Spawn() {
    if (manager->IsGameWin())
        return WinnedSpwan();
    const auto type = certainIndex < certainTypes.size() ? certainTypes[certainIndex++]
                                                         : Draw(spawnTypes, breakTripple ? RepeatedColour() : None);
    // A scripted `None` uses up its entry and leaves the remembered kinds as they were.
    if (type == None)
        return {};
    Remember(type);
    ItemList items{Place(type)};
    AttchCollectionIfNeed(type, *items.front());
    if (const auto cover = Draw(upSpawnTypes, None); cover != None)
        items.push_back(Place(cover));
    return items;
}

bool EliminateSpawn::IsFreezed(const Kind& kind, int onPage) const {
    return (kind.sameTimeThreshold > 0 && onPage >= kind.sameTimeThreshold) ||
           (kind.lessThanTargetCount && onPage >= manager->TargetCount(kind.type));
}

// The cap and the ban are tested before the floor, so a frozen or banned kind stays out even when
// the page has too few.
EliminateItemType EliminateSpawn::Draw(const std::vector<Kind>& kinds, EliminateItemType banned) const {
    std::vector<const Kind*> open;
    int sum = 0;
    for (const Kind& kind : kinds) {
        const int onPage = manager->GetItemCount(kind.type);
        if (IsFreezed(kind, onPage) || (banned != None && kind.type == banned))
            continue;
        open.push_back(&kind);
        sum += kind.rate;
        // A kind below its floor comes at once; a `None` one brings nothing, so the draw is among the kinds so far.
        if (onPage < kind.mustExistThreshold) {
            if (kind.type != None)
                return kind.type;
            break;
        }
    }
    if (sum <= 0)
        return None;
    // The draw includes the sum itself, which gives the first open kind one chance more than its weight.
    int left = Random::Range(0, sum + 1);
    // With rates 3 and 2 the draw runs from 0 to 5: 0 to 3 give the first kind, 4 and 5 the
    // second.
    for (const Kind* kind : open)
        if ((left -= kind->rate) <= 0)
            return kind->type;
    return None;
}

EliminateItemType EliminateSpawn::RepeatedColour() const {
    return lastSpawnerdTwo[0] == lastSpawnerdTwo[1] ? lastSpawnerdTwo[0] : None;
}

void EliminateSpawn::Remember(EliminateItemType type) {
    // A special piece enters as `None`, which ends a run of one colour.
    lastSpawnerdTwo = {IsColour(type) ? type : None, lastSpawnerdTwo[0]};
}

ItemHandle EliminateSpawn::Place(EliminateItemType type) {
    const auto item = manager->GetItemInstance(type)->Get<EliminateItem>();
    belongGrid->ReplaceItem(item, true, false, true);
    // Set after ReplaceItem, so that the piece starts at the spawner and not in the cell.
    item->Owner().SetPosition(Owner().Position());
    return item;
}

void EliminateSpawn::AttchCollectionIfNeed(EliminateItemType type, EliminateItem& item) {
    if (!IsColour(type))
        return;
    auto& creator = manager->CollectionItemCreator();
    if (creator.ShouldCreateCollectionItem()) {
        creator.Attach(item, manager);
        item.BornCollection();
    } else {
        // Pieces are pooled, so a reused one may still carry a collectible.
        item.HideCollection();
    }
}

ItemList EliminateSpawn::WinnedSpwan() {
    std::vector<EliminateItemType> colours(MATCH_COLOURS.begin(), MATCH_COLOURS.end());
    // The ban holds here whatever `breakTripple` says.
    std::erase(colours, RepeatedColour());
    const auto colour = colours[Random::Range(0, static_cast<int>(colours.size()))];
    Remember(colour);
    return {Place(colour)};
}

} // namespace EliminateModule
