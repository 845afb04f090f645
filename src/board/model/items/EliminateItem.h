#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/items/EliminateItemTraits.h"
#include "engine/scene/Component.h"

#include <span>

namespace engine {
class Animator;
class WorldText;
} // namespace engine

namespace EliminateModule {

class EliminateCrushEffect;
class ICollection;
struct EliminateItemData;

// One thing on the board: a piece, a special piece, a cover, an obstacle, or a multi-cell item or one of its parts.
// All kinds share this logic and differ by their traits. Items are pooled: a released one keeps its kind and its last
// cell, and can still be read until the level closes.
//
// The template is root / "wave" / "show" / display. "wave" ripples; "show" carries the animator and the event relay;
// its first child shows the lives.
class EliminateItem : public engine::Component {
public:
    using Kind = EliminateItemType;

    // How long a hit item usually stays before it is removed.
    static constexpr float delayDestroyTime = 0.1f;

    // An item of the kind from the play driver, counted but not yet initialised. Throws when the kind is no item.
    static ItemHandle Take(EliminateManager& manager, Kind kind);

    // The traits, and "lifeText", "countdownlifeText", "lifeShowGOs", "tails", "devilShowGo" and "angelShowGo".
    void Describe(engine::Fields& fields) override;
    const EliminateItemTraits& Traits() const { return traits; }

    // Set-up

    // Makes the item as good as new, in the given cell if there is one. It does not take the cell's slot.
    void InitialItem(GridHandle parent, const EliminateItemData* itemData = nullptr);
    void SetItemListeners(ItemList parts, Kind controllerType);
    void SetItemController(ItemHandle controller) { state.itemController = controller; }
    void SetCollector(const EliminateItemData& itemData);
    // Makes the item a train. The path runs from the destination back towards the train.
    void SetPath(GridList path);
    void AddFilth(ObjectHandle filth);
    void JustSetParentGrid(GridHandle grid) { state.parentGrid = grid; }

    // Identity

    Kind GetItemType() const;
    Kind GetMatchItemType() const;
    Kind GetOriginType() const;
    Kind DyeType() const { return state.dyeType; }
    void SetVariantTypeItemType(Kind variant) { state.variantType = variant; }
    EliminateLayer GetItemLayer() const { return traits.layer; }
    GridHandle GetContainGrid() const { return state.parentGrid; }
    // Only while the controller can be interrupted.
    ItemHandle GetItemController() const;
    bool IsController() const { return !state.itemListeners.empty(); }
    int GetListenerLifeCount() const;

    // State

    bool CanInterrupt() const;
    bool IsItemBusy() const { return state.falling || state.exchangeShine || !CanInterrupt(); }
    bool CanFall() const;
    bool CanDestroy(Kind destroyer) const;
    bool CanPropDestroyWithNoLock(Kind destroyer) const;
    bool OutOfControl() const;
    bool IsDying() const { return state.dying; }
    bool IsFalling() const { return state.falling; }
    bool IsSwitching() const { return state.switching; }
    bool IsItemLocked() const { return state.itemLock; }
    // On the board, and not on its way off it.
    bool IsLiving() const { return !state.dying && Owner().IsActive(); }

    void LockItem() { state.itemLock = true; }
    void UnLockItem() { state.itemLock = false; }
    void SetSwitching(bool value) { state.switching = value; }
    // Nothing can interrupt the item until this game time.
    void SetOutOfControlTime(float time) { state.outOfControlTime = time; }
    // A bomb that goes off again once it has landed.
    bool DestroyOnFallFnished() const { return state.destroyOnFallFnished; }
    void SetDestroyOnFallFnished(bool value) { state.destroyOnFallFnished = value; }
    // A ghost that has reached the top.
    bool MissionAccomplished() const { return state.missionAccomplished; }
    void SetMissionAccomplished(bool value) { state.missionAccomplished = value; }
    bool CountdownLifeOneRound() const { return traits.totalCountDownLife >= 0; }
    int CountDownLife() const { return state.countdownLife; }
    void SetCountDownLife(int moves);

    // Lives count down, and the item dies when a hit finds it at 0. These answer for the current life.

    int LifeIndex() const { return state.lifeIndex; }
    void SetLifeIndex(int life);
    int TotalLifeCount() const { return state.totalLifeCount; }
    bool EnableDestroy(Kind destroyer) const;
    bool MatchInfluence(Kind colour) const;
    bool PropInfluence(Kind special) const;
    bool ItemDestroyInfluence(Kind destroyed) const;
    // `None` while the item is filthy.
    Kind TargetType(int life) const;
    Kind TargetType() const { return TargetType(state.lifeIndex); }
    Kind TargetTypeOnDestroy() const { return TargetType(); }
    bool EnableTargetFly() const { return traits.enableTargetFly[TraitIndex()]; }
    bool EnableTargetFlyOnDestroy() const { return traits.enableTargetFly[0]; }
    int StepAdd() const { return traits.stepAdd[TraitIndex()]; }
    int Score() const { return traits.score[TraitIndex()]; }
    bool StopLineInfluence() const { return traits.stopLineInfluence[TraitIndex()]; }
    bool FreezeGrassSpread() const { return traits.freezeGrassSpread[TraitIndex()]; }
    std::string GetCrushEffectName(int life) const;

    // Traits

    bool EnableMatch() const { return traits.enableMatch; }
    bool FreezeMatch() const { return traits.freezeMatch; }
    bool EnableSwitch() const { return traits.enableSwitch; }
    bool FreezeSwitch() const { return traits.freezeSwitch; }
    bool FreezeDoubleTap() const { return traits.freezeDoubleTap; }
    bool EnableFall() const { return traits.enableFall; }
    bool FreezeFall() const { return traits.freezeFall; }
    bool EnableWave() const { return traits.enableWave; }
    bool FreezeWave() const { return traits.freezeWave; }
    bool EnableGenerateItem() const { return traits.enableGenerateItem; }
    bool FreezeVirusSpread() const { return traits.freezeVirusSpread; }
    bool EnableGrassSpread() const { return traits.enableGrassSpread; }
    bool IgnoreCover() const { return traits.ignoreCover; }
    bool EnableSyntheticMove() const { return traits.enableSyntheticMove; }
    bool EnableSpreadInfluence() const { return traits.enableSpreadInfluence; }
    bool EnableSecondDestroy() const { return traits.enableSecondDestroy; }
    bool EnableFlyShake() const { return traits.enableFlyShake; }
    bool EnableLifeLoop() const { return traits.enableLifeLoop; }
    bool IsPositive() const { return traits.isPositive; }
    bool CustomLife() const { return traits.customLife; }
    bool IsDevil() const { return state.isDevil; }

    // Hits. Each gives false, and changes nothing, when the item refuses it. `isTarget` tells an item that will fly
    // to the HUD to leave without its own animation.

    bool NormalDestroy(bool isTarget, Kind hitKind, float delayTime = delayDestroyTime);
    // By a match that makes a special piece in `syntheticGrid`.
    bool SyntheticDestroy(bool isTarget, GridHandle syntheticGrid);
    // By a blast, which only washes a filthy item.
    bool PropDestroy(bool isTarget, Kind special);
    bool ExchangeDestroy(bool isTarget);
    // A collector takes one item; true when that was its last.
    bool CollectDestroy(bool isTarget);
    void FromListenerDestroy(Kind hitKind);
    // These never refuse, and take all lives at once.
    void ForceDestroy();
    // Makes room for another item in its slot, even if hits can't kill it.
    void Evict();
    void ExitDestroy() { Vanish(); }
    void DevilAngelDestroy() { Vanish(); }
    void Dying() { state.dying = true; }

    // Loses one life.
    void StartItemDestroy(bool isTarget, float delayTime);
    // Takes a dying item off the board, once. With `shouldDelay` it stays in sight while its display breaks.
    void DestroyItem(bool shouldDelay, bool lifeWasReported);

    // Collectors

    // `None` once enough items are on their way to it.
    Kind CollectType() const;
    void PreMinusCollectCount() { --state.collectCount; }

    // The collectible of an activity, which rides on a piece and stays with it in the pool

    void SetCollection(engine::Handle<ICollection> value);
    bool HasCollection() const { return static_cast<bool>(collection); }
    bool IsCollectionActive() const;
    void BornCollection();
    void HideCollection();
    void DestroyCollection();

    // Events of play

    void Born(bool isPropBorn);
    void StartFall(bool isSpawnFall);
    void FinishFall(float fallSpeed);
    // Starts to shine for a colour ball; false when it can't.
    bool ExchangeShine();
    void ExchangeShineOver() { state.exchangeShine = false; }
    void OnOneInteractionDone();
    void OnDoubleTapWithNoReact();
    static bool IsShakeWhenDoubleTapWithNoReactItem(Kind kind);

    // The picture

    struct Pose {
        engine::Vec2 position;
        engine::Vec2 scale;
        float rotation;
    };

    static int GetSortingOrder() { return 50; }
    engine::Vec2 Position() const { return Owner().Position(); }
    ObjectHandle GetWaveTransform() const { return waveTransform; }
    ObjectHandle ShowGO() const { return showGO; }
    Pose GetTargetFlyInfo() const;
    void ResetWaveTransform();
    void Wave(engine::Vec2 push, float delay);
    void Shake();
    void SetShineShake(bool isOn);
    // 1 mirrors the picture, -1 turns it back, anything else leaves it.
    void FlipX(int side);

    // Called by the events of its animations

    void OnDestroyAnimaDone() { DestroyItem(true, true); }
    void OnBornLockDone();
    void OnBornAnimaDone() { state.borning = false; }
    void OnFallFinishAnimaDone();
    void OnCrushAnimaStart() { SetCrushingCount(state.crushingCount + 1); }
    void OnCrushAnimaDone() { SetCrushingCount(0); }

private:
    // Everything that changes during play, so that a pooled item carries nothing over into its next use.
    struct State {
        GridHandle parentGrid;
        Kind variantType = Kind::None;
        Kind dyeType = Kind::None;
        int lifeIndex = 0;
        int totalLifeCount = 1;
        int countdownLife = -1;
        int crushingCount = 0;
        float outOfControlTime = -1;

        bool falling = false;
        bool switching = false;
        bool borning = false;
        bool bornFallLock = false;
        bool itemLock = false;
        bool exchangeShine = false;
        bool dying = false;
        bool removed = false;
        bool destroyedCurrentRound = false;
        bool destroyOnFallFnished = false;
        bool missionAccomplished = false;
        bool isFilthy = false;
        bool shooting = false;

        bool isEnableDye = true;
        int dyedLife = -1;
        Kind dyedTarget = Kind::None;

        bool isDevil = false;
        EliminateGridDirection direction = EliminateGridDirection::None;
        int interactionCountDown = 0;

        ItemHandle itemController;
        ItemList itemListeners;
        bool livesComeFromParts = false;
        Kind collectType = Kind::None;
        int collectCount = 0;

        GridList pathGrids; // the cells still ahead, the next one last
    };

    void OnAttach() override;

    EliminateManager& Manager() const;
    int TraitIndex(int life) const { return traits.oneType || state.livesComeFromParts ? 0 : life; }
    int TraitIndex() const { return TraitIndex(state.lifeIndex); }
    bool IsAtRest() const;

    void ResetState();
    void ResetParts();
    void InitialAnimator();
    void InitialCrushEffect();
    void ReleaseFilth();
    bool IsAnimated() const;
    void SetCrushingCount(int count);
    void ChangeRigAnimator(int life, bool shouldActive);
    void ChangeRigSkin(int skin, bool shouldActive);
    void UpdatetLifeShow();
    void ShowFacing();
    void ShowFace();

    void LoseOneLife();
    void RestoreLives();
    void RestartLifeLoop();
    void TellController(Kind hitKind);
    bool HideShownPart(Kind hitKind);
    void TakeDye(Kind hitKind);
    void DyeItem(Kind colour);
    void Vanish();
    void DestroyParts();

    bool MoveOnPath();
    void FaceNextPathGrid();
    void ArriveAtDestination();
    void MarkTrainPassed(GridHandle lotusGrid, GridHandle enteredGrid);

    engine::Routine BesierWave(std::array<engine::Vec2, 7> points, float delay);
    engine::Routine RealMoveOnPath();
    engine::Routine SyntheticMove(engine::Vec2 to);
    engine::Routine DelayDestroyItem(float delay, bool shouldDelay);
    engine::Routine DelayReleaseItem(float delay);

    EliminateItemTraits traits;
    State state;

    engine::Handle<engine::WorldText> lifeText;
    engine::Handle<engine::WorldText> countdownlifeText;
    std::vector<ObjectHandle> lifeShowGOs;
    ItemList tails;
    ObjectHandle devilShowGo;
    ObjectHandle angelShowGo;

    ObjectHandle waveTransform;
    ObjectHandle showGO;
    ObjectHandle filthGO;
    engine::Handle<engine::Animator> animator;
    engine::Handle<EliminateCrushEffect> crushEffect;
    engine::Handle<ICollection> collection;
    engine::RoutineHandle besierWaveRoutine;
    engine::RoutineHandle pathMovingRoutine;
};

} // namespace EliminateModule
