// An item's set-up, identity and state, and how it is shown.
#include "board/model/items/EliminateItem.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateMessager.h"
#include "board/model/items/ICollection.h"
#include "board/model/items/NoEliminateCrushEffect.h"
#include "board/model/level/EliminateItemData.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/items/SpriteBrightAnimation.h"
#include "board/rules/EliminateMoveConfig.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/render/text/WorldText.h"

namespace EliminateModule {

using namespace engine;
using enum EliminateItemType;

ENGINE_COMPONENT(EliminateItem);

namespace {

// A letter lies under a block of cells whose top left one holds its controller.
struct LetterBlock {
    EliminateItemType kind;
    int columns;
    int rows;
};

constexpr LetterBlock LETTER_BLOCKS[] = {{Letter1x2, 1, 2}, {Letter2x4, 2, 4}, {Letter3x6, 3, 6}, {Letter4x8, 4, 8},
                                         {Letter2x1, 2, 1}, {Letter4x2, 4, 2}, {Letter6x3, 6, 3}, {Letter8x4, 8, 4}};

// Ranges follow the order of the enum, so a kind inserted inside one of them will shake too.
constexpr ItemTypeRange SHAKING_KINDS[] = {
    {Match1, Match6},
    {DoughNut},
    {DoughNut1},
    {ObstacleFive, ObstacleOne},
    {MoveStone1, MoveStone5},
    {RandomEgg1, Ghost},
    {Obstacle2One},
    {LuckyBox1, MoveStaticStone5},
    {CountdownBomb1_17, CountdownBomb6_17},
    {CountdownBomb1_12, CountdownBomb6_12},
};

// Expects the letter to stand on the top left cell of its block. Letter2x4 is scaled by 4 and
// moved half a cell right and one and a half down; Letter4x2 has the same scale but is also turned
// by -90 and moved one and a half right and half down.
void CoverBlock(Object& letter, const LetterBlock& block) {
    letter.SetLocalRotation(block.columns > block.rows ? -90 : 0);
    letter.SetLocalScale(static_cast<float>(std::max(block.columns, block.rows)));
    const Vec2 cellsToCentre = Vec2(block.columns - 1, 1 - block.rows) / 2.0f;
    letter.SetPosition(letter.Position() + cellsToCentre * EliminateConst::GRID_SIDE_SIZE);
}

// All admits everything, even None, while a wanted None admits nothing.
bool Admits(EliminateItemType wanted, EliminateItemType kind) {
    return wanted == All || (wanted == kind && kind != None);
}

} // namespace

// Never returns null: a missing object and an object without an item component both throw.
ItemHandle EliminateItem::Take(EliminateManager& manager, Kind kind) {
    const ObjectHandle object = manager.GetItemInstance(kind);
    const ItemHandle item = object ? object->Get<EliminateItem>() : nullptr;
    if (!item)
        throw Error("The kind {} has no item template", EnumName(kind));
    return item;
}

void EliminateItem::Describe(Fields& fields) {
    traits.Describe(fields);
    fields("lifeText", lifeText);
    fields("countdownlifeText", countdownlifeText);
    fields("lifeShowGOs", lifeShowGOs);
    fields("tails", tails);
    fields("devilShowGo", devilShowGo);
    fields("angelShowGo", angelShowGo);
    if (lifeShowGOs.size() != traits.lifeDestroyTypes.size())
        fields.Whole().Fail("each of lifeShowGOs needs an entry in lifeDestroyTypes");
}

// Looks up the display children once. Either may be absent, which is why the other methods test
// these handles before use.
void EliminateItem::OnAttach() {
    waveTransform = Owner().Find("wave");
    showGO = Owner().Find("wave/show");
    if (showGO)
        animator = showGO->Get<Animator>();
    ResetState();
}

// Needs a parent cell, so callers that may run off the board must check for one first.
EliminateManager& EliminateItem::Manager() const {
    return state.parentGrid->Manager();
}

void EliminateItem::InitialItem(GridHandle parent, const EliminateItemData* itemData) {
    // Must come before the parent is stored, because it wipes the whole state, the parent
    // included.
    ResetState();
    state.parentGrid = parent;
    if (parent) {
        Owner().SetParent(parent->Owner(), Keep::Local);
        ResetLocalTransform(Owner());
        // The filth handle lives outside the state and so survives the reset; filth left from an
        // earlier use is given back here. This and the crush effect need the manager, hence the
        // parent.
        ReleaseFilth();
        InitialCrushEffect();
    }
    ResetWaveTransform();
    InitialAnimator();
    ResetParts();

    RestoreLives();
    SetCountDownLife(traits.totalCountDownLife);
    // A custom life of 3 gives life index 2. Zero or less keeps the full lives of the template.
    if (itemData && traits.customLife && itemData->customLife > 0)
        SetLifeIndex(itemData->customLife - 1);
}

void EliminateItem::ResetState() {
    // Stopped before the state is replaced, so that a wave from the previous use cannot go on
    // moving the item.
    besierWaveRoutine.Stop();
    state = {};
    state.totalLifeCount = traits.totalLifeCount;
    // Lives are counted from zero: an item with 3 lives starts at index 2, and index 0 is its last
    // life.
    state.lifeIndex = traits.totalLifeCount - 1;
    state.isDevil = traits.isDevil;
    state.direction = traits.direction;
    state.interactionCountDown = traits.interactionCountDown;
}

void EliminateItem::ResetWaveTransform() {
    if (waveTransform)
        ResetLocalTransform(*waveTransform);
}

void EliminateItem::ResetParts() {
    // Parts hidden as lives were lost in an earlier use are all shown again.
    for (const auto& part : lifeShowGOs)
        part->SetActive(true);
    ShowFacing();
    ShowFace();
    if (!showGO)
        return;
    if (const auto relay = showGO->Get<EliminateMessager>())
        relay->SetItem(this);
    if (const auto hintFlash = showGO->Get<SpriteBrightAnimation>())
        hintFlash->DestroyNow();
}

void EliminateItem::InitialAnimator() {
    if (!animator)
        return;
    animator->SetSpeed(1);
    animator->SetBool("spawn", false);
    animator->SetInteger("life", state.lifeIndex);
    // A trigger stays set until a transition uses it, so one left over from the last use would
    // play on the new item.
    for (const auto* trigger :
         {"destroy", "born", "fall", "fallFinish", "synthetic", "syntheticdestroy", "propborn", "crush"})
        animator->ResetTrigger(trigger);
    SetShineShake(false);
    SetCrushingCount(0);
}

// Finds the effect once and keeps it, adding a NoEliminateCrushEffect where the display has none.
// An item without a display child still ends up with no effect, so users must test for it.
// Initialize runs at each set-up, as the manager is reached through the current cell.
void EliminateItem::InitialCrushEffect() {
    if (!crushEffect && showGO && showGO->ChildCount() > 0) {
        Object& display = showGO->Child(0);
        crushEffect = display.Get<EliminateCrushEffect>();
        if (!crushEffect)
            crushEffect = display.Add<NoEliminateCrushEffect>();
    }
    if (crushEffect)
        crushEffect->Initialize(this, &Manager());
}

// Makes this item the controller of the given parts, moves it over them and, for kinds that ask
// for it, takes its lives from them. An empty list only clears the old parts.
void EliminateItem::SetItemListeners(ItemList parts, Kind controllerType) {
    state.itemListeners = std::move(parts);
    if (state.itemListeners.empty())
        return;

    Vec2 positionSum{0, 0};
    int lifeSum = 0;
    for (const auto& part : state.itemListeners) {
        positionSum += part->GetContainGrid()->Position();
        lifeSum += part->GetListenerLifeCount();
    }
    // Letters are placed by their block, whatever cells their parts cover; any other controller
    // goes to the average position of its parts.
    if (const auto block = std::ranges::find(LETTER_BLOCKS, controllerType, &LetterBlock::kind);
        block != std::end(LETTER_BLOCKS))
        CoverBlock(Owner(), *block);
    else
        Owner().SetPosition(positionSum / static_cast<float>(state.itemListeners.size()));

    if (traits.countLifeFromListeners) {
        state.livesComeFromParts = true;
        // Four parts with 2 lives each give a total of 8 and life index 7. The minimum of 1 keeps
        // the index from falling below 0 when no part has a counted life. The total is set first
        // because SetLifeIndex checks against it.
        state.totalLifeCount = std::max(lifeSum, 1);
        SetLifeIndex(state.totalLifeCount - 1);
    }
}

// Turns a record into a collector. A count of 5 sets both the collect count and the life index to
// 4, since both run down to 0 for the last one wanted.
void EliminateItem::SetCollector(const EliminateItemData& itemData) {
    const auto [collectType, count] = itemData.collectData;
    state.collectType = collectType;
    state.collectCount = count - 1;
    state.totalLifeCount = count;
    SetLifeIndex(count - 1);
    // Of the colour signs that exist, only the one for the collected colour is left on.
    for (const auto colour : MATCH_COLOURS)
        if (const auto sign = Owner().Find(Format("wave/match{}", ToInt(colour))))
            sign->SetActive(colour == collectType);
}

// Filth hangs on the display object where there is one, so that it moves with the item's
// animation.
void EliminateItem::AddFilth(ObjectHandle filth) {
    filthGO = filth;
    filth->SetParent(showGO ? showGO : Owner(), Keep::Local);
    ResetLocalTransform(*filth);
    state.isFilthy = true;
}

void EliminateItem::ReleaseFilth() {
    if (filthGO)
        Manager().ReleaseItemInstance(std::exchange(filthGO, nullptr), Filth);
}

// A dye hides a variant, and a variant hides the template's own kind.
EliminateItemType EliminateItem::GetItemType() const {
    if (state.dyeType != None)
        return state.dyeType;
    return state.variantType != None ? state.variantType : traits.itemType;
}

EliminateItemType EliminateItem::GetMatchItemType() const {
    return traits.matchItemType != None ? traits.matchItemType : GetItemType();
}

// Ignores dye and variant, unlike GetItemType.
EliminateItemType EliminateItem::GetOriginType() const {
    return traits.originType != None ? traits.originType : traits.itemType;
}

// Null can mean either that there is no controller or that it is busy at the moment.
ItemHandle EliminateItem::GetItemController() const {
    return state.itemController && state.itemController->CanInterrupt() ? state.itemController : nullptr;
}

// Counts the lives that name a destroyer; those set to None add nothing. SetItemListeners sums
// this over the parts.
int EliminateItem::GetListenerLifeCount() const {
    int count = 0;
    for (int life = 0; life < std::max(traits.totalLifeCount, traits.destroyRestrictType.Size()); ++life)
        count += traits.destroyRestrictType[life] != None;
    return count;
}

// The weakest of the readiness tests. CanInterrupt adds the item lock and the out-of-control time,
// and CanDestroy adds the exchange shine and the destroyer.
bool EliminateItem::IsAtRest() const {
    return !state.switching && !state.borning && IsLiving();
}

bool EliminateItem::CanInterrupt() const {
    return IsAtRest() && !state.itemLock && !OutOfControl();
}

// Tests bornFallLock and not borning, so an item may start to fall before its birth has ended,
// once that lock is gone.
bool EliminateItem::CanFall() const {
    return !state.falling && !state.switching && !state.bornFallLock && !state.itemLock && !state.exchangeShine &&
           IsLiving();
}

bool EliminateItem::CanDestroy(Kind destroyer) const {
    return CanInterrupt() && !state.exchangeShine && EnableDestroy(destroyer);
}

// Like CanDestroy, but passes over the item lock and the out-of-control time.
bool EliminateItem::CanPropDestroyWithNoLock(Kind destroyer) const {
    return IsAtRest() && !state.exchangeShine && EnableDestroy(destroyer);
}

bool EliminateItem::OutOfControl() const {
    // The stored value is the moment at which control returns; a negative one means that none is
    // set.
    return state.outOfControlTime >= 0 && state.outOfControlTime > Time::Now();
}

void EliminateItem::SetCountDownLife(int moves) {
    state.countdownLife = moves;
    if (countdownlifeText)
        countdownlifeText->SetText(std::to_string(moves));
}

// The life may be -1, which shows as 0 in the text but is not passed to the crush effect. Set
// totalLifeCount before calling, or the effect may miss the change. Kinds with oneType keep one
// look for all lives.
void EliminateItem::SetLifeIndex(int life) {
    state.lifeIndex = life;
    if (crushEffect && !traits.oneType && life >= 0 && life < state.totalLifeCount)
        crushEffect->LifeChanged(life);
    if (lifeText)
        lifeText->SetText(std::to_string(life + 1));
}

// The restriction of the current life decides alone if there is one. Without it, only dyeable
// items can be destroyed: while waiting for a dye they accept just colours, and afterwards they
// accept All, the kinds from Missle to Exchange, or their own dye.
bool EliminateItem::EnableDestroy(Kind destroyer) const {
    if (const Kind accepted = traits.destroyRestrictType[TraitIndex()]; accepted != None)
        return destroyer == All || Admits(accepted, destroyer);
    if (!traits.enableDye)
        return false;
    if (state.isEnableDye)
        return IsColour(destroyer);
    return destroyer == All || IsBetween(destroyer, Missle, Exchange) || Admits(state.dyeType, destroyer);
}

bool EliminateItem::MatchInfluence(Kind colour) const {
    return Admits(traits.matchInfluence[TraitIndex()], colour);
}

bool EliminateItem::PropInfluence(Kind special) const {
    return Admits(traits.propInfluence[TraitIndex()], special);
}

bool EliminateItem::ItemDestroyInfluence(Kind destroyed) const {
    return std::ranges::count(traits.itemDestroyInfluence, destroyed) > 0;
}

// A filthy item has no target, whatever its life. The dyed life is compared before TraitIndex maps
// the life, and its target replaces the one in the traits.
EliminateItemType EliminateItem::TargetType(int life) const {
    if (state.isFilthy)
        return None;
    return life == state.dyedLife ? state.dyedTarget : traits.targetType[TraitIndex(life)];
}

// Gives an empty name when there is no effect or no entry for the life, so the index never leaves
// the list.
std::string EliminateItem::GetCrushEffectName(int life) const {
    life = TraitIndex(life);
    if (!crushEffect || life < 0 || life >= std::ssize(crushEffect->crushEffectInfos))
        return {};
    return crushEffect->crushEffectInfos[life].particleName;
}

// A collector that wants one more stands at count 0 and is still open; it closes when the count
// drops below 0 or the item is dying.
EliminateItemType EliminateItem::CollectType() const {
    return state.dying || state.collectCount < 0 ? None : state.collectType;
}

void EliminateItem::SetCollection(Handle<ICollection> value) {
    collection = value;
    collection->AttachTo(this);
}

bool EliminateItem::IsCollectionActive() const {
    return collection && collection->IsActive();
}

void EliminateItem::BornCollection() {
    if (collection)
        collection->Born();
}

void EliminateItem::HideCollection() {
    if (collection)
        collection->Hide();
}

void EliminateItem::DestroyCollection() {
    if (collection)
        collection->Destroy();
}

bool EliminateItem::IsAnimated() const {
    return animator && animator->IsEnabled();
}

void EliminateItem::Born(bool isPropBorn) {
    // Leaves before setting the flags, so an item that has no birth to play is not held back from
    // falling.
    if (!IsAnimated())
        return;
    state.borning = true;
    state.bornFallLock = true;
    animator->SetTrigger(isPropBorn ? "propborn" : "born");
    // Clears the other birth trigger, so that only the chosen animation can start.
    animator->ResetTrigger(isPropBorn ? "born" : "propborn");
}

// CanFall refused the item while the lock was on, so the board has to look again now. An item
// without a cell has no manager to ask.
void EliminateItem::OnBornLockDone() {
    state.bornFallLock = false;
    if (state.parentGrid)
        Manager().CheckFall();
}

void EliminateItem::StartFall(bool isSpawnFall) {
    // Falling ends the birth. The flags change before the animator test, so items without an
    // animator fall as well.
    state.borning = false;
    state.falling = true;
    if (!animator)
        return;
    animator->SetTrigger("fall");
    animator->SetBool("spawn", isSpawnFall);
}

void EliminateItem::FinishFall(float fallSpeed) {
    state.falling = false;
    if (!animator)
        return;
    // The landing animation plays at a speed in proportion to that of the fall;
    // OnFallFinishAnimaDone sets it back to 1.
    animator->SetSpeed(EliminateMoveConfig::Instance().fallFinishShake * fallSpeed);
    animator->SetInteger("direction", Index(state.parentGrid->GetCurrentDirection()));
    animator->SetTrigger("fallFinish");
    animator->SetBool("spawn", false);
    animator->ResetTrigger("fall");
}

void EliminateItem::OnFallFinishAnimaDone() {
    if (!animator)
        return;
    animator->SetSpeed(1);
    // A new fall may have begun while the landing was still playing. Its triggers must then stay,
    // or its animation would be lost.
    if (state.falling)
        return;
    animator->ResetTrigger("fall");
    animator->SetBool("spawn", false);
    animator->ResetTrigger("fallFinish");
}

// True only for the call that starts the shine. While the flag is set, the item can neither fall
// nor be destroyed.
bool EliminateItem::ExchangeShine() {
    if (state.exchangeShine || !CanInterrupt())
        return false;
    state.exchangeShine = true;
    return true;
}

void EliminateItem::OnOneInteractionDone() {
    if (!IsLiving())
        return;
    // Switches on the template's kind, so a dye or variant does not change what the item does
    // between moves.
    switch (traits.itemType) {
    case Shooter: {
        using enum EliminateGridDirection;
        // Looked up by the index of the current direction, so the entries must keep the order of
        // the enum.
        constexpr EliminateGridDirection turnedLeft[] = {Left, Right, Down, Up, None};
        state.direction = turnedLeft[Index(state.direction)];
        ShowFacing();
        break;
    }
    case Scallop:
        // Reads and clears the flag in one step. A scallop hit in this round keeps its damage; one
        // left alone gets its lives back.
        if (!std::exchange(state.destroyedCurrentRound, false))
            RestoreLives();
        break;
    case VirusSpawner:
        // With a countdown of 3 the spawn comes at the third interaction. The reaction is started
        // before Vanish because it works from this item.
        if (--state.interactionCountDown <= 0) {
            Manager().Reactions().VirusSpawn(this);
            Vanish();
        }
        break;
    case DevilAngel:
        // Called before the flip, so the reaction still finds the side that was showing during the
        // move.
        Manager().Reactions().DevilAngelMove(this);
        state.isDevil = !state.isDevil;
        ShowFace();
        break;
    default: break;
    }
}

void EliminateItem::OnDoubleTapWithNoReact() {
    if (IsShakeWhenDoubleTapWithNoReactItem(GetItemType()))
        Shake();
}

bool EliminateItem::IsShakeWhenDoubleTapWithNoReactItem(Kind kind) {
    return std::ranges::any_of(SHAKING_KINDS, [kind](ItemTypeRange kinds) { return kinds.Contains(kind); });
}

EliminateItem::Pose EliminateItem::GetTargetFlyInfo() const {
    Pose pose{Position(), Owner().LocalScale(), Owner().Rotation()};
    // These kinds report a fixed scale in place of their own; all others report the scale they
    // have.
    if (const Kind kind = GetItemType(); kind == Collector || kind == DogBox1)
        pose.scale = Vec2(2);
    else if (IsBetween(kind, DogBox2, DogBox5))
        pose.scale = Vec2(1.5f);
    return pose;
}

void EliminateItem::Shake() {
    if (animator)
        animator->SetTrigger("shake");
}

void EliminateItem::SetShineShake(bool isOn) {
    // The state is looked for first, as not every item's animator has it.
    if (animator && animator->HasState("shineShake"))
        animator->SetBool("shineShake", isOn);
}

// Takes only 1 or -1, where 1 flips; any other value, such as 0, leaves the picture as it is.
void EliminateItem::FlipX(int side) {
    if (crushEffect && std::abs(side) == 1)
        crushEffect->FlipX(side == 1);
}

void EliminateItem::SetCrushingCount(int count) {
    state.crushingCount = count;
    if (animator)
        animator->SetInteger("crushingCount", count);
}

void EliminateItem::ChangeRigAnimator(int life, bool shouldActive) {
    if (!crushEffect)
        return;
    crushEffect->LifeChanged(traits.oneType ? 0 : life);
    // Kinds with isRigShow keep their animator running even when the caller asks for it to be off.
    crushEffect->ActiveAnimator(shouldActive || traits.isRigShow);
}

void EliminateItem::ChangeRigSkin(int skin, bool shouldActive) {
    if (!crushEffect)
        return;
    crushEffect->ChangeSkin(skin);
    crushEffect->ActiveAnimator(shouldActive || traits.isRigShow);
}

void EliminateItem::UpdatetLifeShow() {
    if (crushEffect)
        crushEffect->LifeChanged(traits.oneType ? 0 : state.lifeIndex);
}

void EliminateItem::ShowFacing() {
    // A shooter's picture points up.
    if (showGO && state.direction != EliminateGridDirection::None)
        showGO->SetLocalRotation(AngleFromDown(Opposite(state.direction)));
}

// The two faces are switched from one flag, so they are never both shown.
void EliminateItem::ShowFace() {
    if (devilShowGo)
        devilShowGo->SetActive(state.isDevil);
    if (angelShowGo)
        angelShowGo->SetActive(!state.isDevil);
}

} // namespace EliminateModule
