/*
 * Gives the rest of the board one place to ask for objects, sounds, flights and facts about the
 * current page. Objects are made from loaded templates, mostly through the pool, and pooled ones
 * go back through the release methods. Sound calls do nothing while sound is muted or there is no
 * player for it. Most page queries give an empty result when no page is open, so callers can loop
 * over them without a test of their own.
 */
#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateItemData.h"
#include "board/model/resources/EliminatePool.h"
#include "board/model/resources/EliminateResource.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateMove.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/sound/EliminateSound.h"
#include "engine/core/Error.h"

namespace EliminateModule {

using namespace engine;

// A missing template gives null here, and the caller decides whether that matters. Only a copy
// made with shouldCache comes from the pool and should go back to it.
ObjectHandle EliminateManager::GetInstance(std::string_view name, bool shouldCache) {
    const auto source = resources->GetResource(name);
    if (!source)
        return nullptr;
    // Under the pool's root until its user takes it, so that a forgotten copy goes with the level.
    const auto object = shouldCache ? pool->GetInstance(source) : source.InstantiateInactive(poolRoot);
    // A copy made straight from the template starts inactive, so it has to be switched on before
    // it is handed out.
    object->SetActive(true);
    return object;
}

ObjectHandle EliminateManager::GetItemInstance(Kind itemType) {
    return GetItemInstance(EliminateItemData::GetItemAssetPath(itemType), itemType);
}

// The count rises only once the object exists, so a missing template throws without upsetting it.
// Each piece taken here should be given back through ReleaseItemInstance with the same kind, or
// the page's count drifts.
ObjectHandle EliminateManager::GetItemInstance(std::string_view itemName, Kind itemType) {
    const auto object = GetInstance(itemName, true);
    if (!object)
        throw Error("there is no item template {}", itemName);
    AddItemCount(itemType);
    return object;
}

void EliminateManager::ReleaseItemInstance(ObjectHandle object, Kind itemType) {
    MinusItemCount(itemType);
    ReleaseInstance(object);
}

// Null is ignored. The object is switched off first, so that it does not stay visible while it
// waits in the pool.
void EliminateManager::ReleaseInstance(ObjectHandle object) {
    if (!object)
        return;
    object->SetActive(false);
    pool->ReleaseInstance(object);
}

// Effects are pooled too, so they end with ReleaseInstance. With shouldActive false the effect
// comes back switched off, and the caller can set it up before it shows.
ObjectHandle EliminateManager::GetEffect(std::string_view effectName, bool shouldActive) {
    const auto source = resources->GetResource(effectName);
    if (!source)
        return nullptr;
    const auto effect = pool->GetInstance(source);
    effect->SetParent(effectRoot);
    effect->SetActive(shouldActive);
    return effect;
}

// Delivers the template itself through the callback, not a copy, so the receiver has to make its
// own instance.
void EliminateManager::GetTargetInstance(Kind targetType, std::function<void(Template)> onComplete) {
    resources->GetResourceAsync(EliminateItemData::TargetPath(targetType), std::move(onComplete));
}

// Listeners hear only of real changes: setting true twice tells them once. This stores the choice,
// and SetMusic is what acts on it.
void EliminateManager::SetMuteMusic(bool value) {
    if (std::exchange(muteMusic, value) != value)
        Tell(listeners.musicChangedEvent, value);
}

void EliminateManager::SetMuteSound(bool value) {
    if (std::exchange(muteSound, value) != value)
        Tell(listeners.soundChangedEvent, value);
}

void EliminateManager::SetMusic() {
    if (muteMusic)
        MuteBackgroundMusic();
    else
        PlayBackgroundMuslc();
}

// Muting cuts off what is already playing. Turning sound back on needs no work, because PlaySound
// reads the flag at each call.
void EliminateManager::SetSound() {
    if (sounds && muteSound)
        sounds->Clear();
}

// Music waits until the board is showing, so a call made too early has no effect and must be
// repeated later.
void EliminateManager::PlayBackgroundMuslc() {
    if (sounds && isShowing && !muteMusic)
        sounds->PlayBackground();
}

void EliminateManager::MuteBackgroundMusic() {
    if (sounds)
        sounds->MuteBackground();
}

void EliminateManager::PlaySound(EliminateSoundType sound, Vec2 position) {
    if (sounds && !muteSound)
        sounds->PlaySound(sound, position);
}

void EliminateManager::PlaySound(Kind itemType, Vec2 position) {
    PlaySound(SoundOf(itemType), position);
}

// The three points become the curve's path, and the flight runs as a routine of the mover, so this
// returns before the object arrives. The unnamed float after cornerScale has no effect.
void EliminateManager::BesierMove(ObjectHandle object, Vec2 start, Vec2 corner, Vec2 end, float timeCost, float delay,
                                  bool shouldRotate, float cornerScale, float, FlightListener onComplete) {
    mover->StartRoutine(mover->BezierMove(object, {start, corner, end}, timeCost, delay, shouldRotate, cornerScale,
                                          std::move(onComplete)));
}

void EliminateManager::MissleBesierMove(ObjectHandle object, Vec2 start, Vec2 corner, Vec2 end, float timeCost,
                                        float delay, bool shouldRotate, FlightListener onComplete) {
    mover->StartRoutine(
        mover->MissleBezierMove(object, {start, corner, end}, timeCost, delay, shouldRotate, std::move(onComplete)));
}

void EliminateManager::ShakeFly(ObjectHandle object, float delay, float shakeTimeCost, float startAngle,
                                Vec2 startScale, float moveTimeCost, Vec2 start, Vec2 corner, Vec2 end,
                                FlightListener onComplete) {
    mover->StartRoutine(mover->ShakeFly(object, delay, shakeTimeCost, startAngle, startScale, moveTimeCost,
                                        {start, corner, end}, std::move(onComplete)));
}

// Takes a speed instead of a duration, and a starting angle in radians instead of a curve, so the
// time needed depends on the flight.
void EliminateManager::RotateFly(ObjectHandle object, float startRadians, Vec2 end, float speed, float delay,
                                 FlightListener onComplete) {
    mover->StartRoutine(EliminateMove::RotateFly(object, startRadians, end, speed, delay, std::move(onComplete)));
}

// The shared empty matrix lets this return a reference even without a page. Callers should not
// keep the reference, since the page behind it can change.
const GridMatrix& EliminateManager::GetCurrentGrids() const {
    static const GridMatrix none;
    return currentPage ? currentPage->GetGrids() : none;
}

const CollectorMatrix& EliminateManager::GetCollectors() const {
    static const CollectorMatrix none;
    return currentPage ? currentPage->GetCollectors() : none;
}

ItemList EliminateManager::GetAllMatchItems() const {
    ItemList items;
    // Empty cells are skipped, so the list can be shorter than the grid and its index says nothing
    // about a cell.
    for (const auto& grid : GetCurrentGrids())
        if (const auto item = grid->GetMatchItem())
            items.push_back(item);
    return items;
}

// Keeps only the plain colours, leaving out special pieces and obstacles.
ItemList EliminateManager::GetAllBaseMatchItems() const {
    ItemList items = GetAllMatchItems();
    std::erase_if(items, [](const ItemHandle& item) { return !IsColour(item->GetItemType()); });
    return items;
}

// Needs an open page, as there is no sensible position to fall back on.
Vec2 EliminateManager::GetGridPosition(int h, int w) const {
    return currentPage->GetGridPosition(h, w);
}

ObjectHandle EliminateManager::GetGridsRoot() const {
    return currentPage ? currentPage->GetGridsRoot() : nullptr;
}

int EliminateManager::GetItemCount(Kind itemType) const {
    return currentPage ? currentPage->GetItemCount(itemType) : 0;
}

// The counts live in the page, so a piece made while no page is open is not counted.
void EliminateManager::AddItemCount(Kind itemType) {
    if (currentPage)
        currentPage->AddItemCount(itemType);
}

void EliminateManager::MinusItemCount(Kind itemType) {
    if (currentPage)
        currentPage->MinusItemCount(itemType);
}

// The default is returned for a null cell, an empty one, or a piece that cannot match at the
// moment, so callers get one answer for all three.
EliminateItemType EliminateManager::GetGridMatchType(GridHandle grid, Kind defaultMatchType) {
    const auto item = grid ? grid->GetMatchItem() : nullptr;
    return item && item->EnableMatch() ? item->GetMatchItemType() : defaultMatchType;
}

// This and the next three calls go straight to the HUD and need a level in play, while the two
// after them cope without one.
bool EliminateManager::IsTarget(Kind itemType) const {
    return gamingUI->IsTarget(itemType);
}

int EliminateManager::TargetCount(Kind itemType) const {
    return gamingUI->TargetCount(itemType);
}

void EliminateManager::FreshTarget(Kind targetType, int count, bool isPreFrush) {
    gamingUI->FreshTarget(targetType, count, isPreFrush);
}

std::optional<Vec2> EliminateManager::GetTargetInfo(Kind targetType) const {
    return gamingUI->GetTargetInfo(targetType);
}

Vec2 EliminateManager::GetInteractionShowPosition() const {
    return gamingUI ? gamingUI->GetInteractionShowPosition() : Vec2(0);
}

ObjectHandle EliminateManager::GetLevelBoxRect() const {
    return gamingUI ? gamingUI->GetLevelBoxRect() : nullptr;
}

} // namespace EliminateModule
