/*
 * Receives what happens to single pieces and spreads it to the systems that care: score,
 * statistics, reactions, magic charge, collections and listeners. Pieces report damage,
 * destruction and creation here, so they need not know those systems. The sets of types hit and
 * destroyed in a turn are filled here, and the grass and virus layers are marked for redrawing
 * instead of being redrawn at once.
 */
#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/items/ICollection.h"
#include "board/play/EliminateManager.h"
#include "board/play/boosters/EliminateMagicCharge.h"
#include "board/play/results/EliminateStatistics.h"
#include "board/play/results/GameScorer.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float BIG_CAKE_DELAY = 2;

} // namespace

// The turn's set and the virus check use the type the piece has now, while the score goes by its
// origin type. The current comboCount is passed along with it.
void EliminateManager::OnItemHealthReducedByOne(ItemHandle item) {
    healthReducedInThisTurn.insert(item->GetItemType());
    CheckAllVirusChanged(item);
    gameScorer->HandleItemScore(item->GetOriginType(), comboCount);
}

// The destruction is counted under the origin type, but reactions and the turn's set use the
// current one. Drops from the level's generate data come before the refill of the cell, and
// CheckFall follows both.
void EliminateManager::OnOneItemDestroy(ItemHandle item) {
    const Kind kind = item->GetItemType();
    const auto grid = item->GetContainGrid();
    statistics->AddItemDestroyCount(item->GetOriginType(), 1);
    reactions->OnOneItemDestroy(kind);
    if (kind == Kind::BigCake)
        reactions->StartBigCakeReaction(grid, BIG_CAKE_DELAY);
    if (kind == Kind::FruitBowl)
        reactions->ShowBaseParticle(EliminateConst::FRUIT_BOWL_DESTROY_FLY, item->Position());
    reactions->GenerateItemsOnDestroy(item, currentLevelData->generateDatas);
    // Pieces of other layers leave the middle of the cell as it was, so they call for no refill.
    if (item->GetItemLayer() == EliminateLayer::Middle)
        currentPage->GenerateItemIfNeed(grid);
    destroyedTypesInThisTurn.insert(kind);
    CheckFall();
    // The piece under a cover may have been waiting to match.
    if (item->GetItemLayer() > EliminateLayer::Middle)
        CheckGridsReactions();
}

// The piece survives, so only its drops are made: no statistics, no fall and no refill.
void EliminateManager::LoopItemDestroyOneRound(ItemHandle item) {
    reactions->GenerateItemsOnDestroy(item, currentLevelData->generateDatas);
}

// Pieces made after the win or loss, such as those of the bonus rounds, are not added to the
// counter. The magic charge and the listeners are still told of them.
void EliminateManager::OnPropSynthetic(const EliminateReactInfo& match, ItemHandle special) {
    PlaySound(EliminateSoundType::Synthetic, match.syntheticGrid->Position());
    if (!isWin && !isLose)
        syntheticCounter.AddCount(match.syntheticType, 1);
    magicCharge->OnPropSynthetic(match, *special);
    Tell(listeners.onPropSynthetic, syntheticCounter, special->Position());
}

void EliminateManager::OnOneCollectionBorn(const ICollection* collectible) {
    collectionItemCreator->OnCollectionBorn(collectible);
}

void EliminateManager::OnOneCollectionDestroy(const ICollection* collectible) {
    collectionItemCreator->OnCollectionDestroy(collectible);
}

// Like the two methods below, marks one layer of the current page; other pages are left alone.
void EliminateManager::OnGrassChanged() {
    currentPage->SetGrassShowModuleDirty(Kind::Grass);
}

void EliminateManager::OnVirusChanged() {
    currentPage->SetGrassShowModuleDirty(Kind::Virus);
}

void EliminateManager::OnUnderVirusChanged() {
    currentPage->SetGrassShowModuleDirty(Kind::UnderVirus);
}

void EliminateManager::CheckAllVirusChanged(ItemHandle item) {
    if (EliminateRule::IsVirus(item->GetItemType()))
        OnVirusChanged();
    if (EliminateRule::IsUnderVirus(item->GetItemType()))
        OnUnderVirusChanged();
}

// Ignored unless the target is one of the level's, so a piece sends nothing toward a goal the
// level lacks.
void EliminateManager::ItemGenerateTarget(ItemHandle item, Kind target) {
    if (IsTarget(target))
        reactions->ItemGenerateTarget(item, target);
}

} // namespace EliminateModule
