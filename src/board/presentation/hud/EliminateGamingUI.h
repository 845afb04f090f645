#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateLevelData.h"
#include "board/presentation/hud/UiPropButtonMover.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class Camera;
class Text;
} // namespace engine

namespace EliminateModule {

class EliminateCircleSlider;
class EliminateCoverUI;
class EliminateGameSettings;
class EliminateRig;
class EliminateSlider;
class EliminateTargetSlot;

// The HUD of a level: moves, targets, score, boosters and settings. It also keeps the books: the play driver asks it
// what is a target, reports what was collected, and learns from it whether the level is won or out of moves.
class EliminateGamingUI : public engine::Component {
public:
    static constexpr int MAX_TARGETS = 3;

    // The run of kinds that the folding covers: the hit levels of one target, and kinds that count as themselves.
    static constexpr ItemTypeRange FOLDED_KINDS{EliminateItemType::ObstacleFour, EliminateItemType::DyeOnlyBag6};
    // The hit levels of a kind count for one target.
    static EliminateItemType MergeNoNessaryType(EliminateItemType itemType);

    void Describe(engine::Fields& f) override;

    // Set-up, in this order. Without a list of targets the level can never be won; with an empty one it is at once.
    void InitialTargets(const std::vector<EliminateTargetData>* targetData, int moves, ManagerHandle driver,
                        engine::Handle<engine::Camera> camera, int level);
    void InitialUIProps(EliminateCoverUI* cover, int level);
    void InitializeGameSettings();
    void FixUI();
    void SetFunctionMask(engine::Sprite sprite);
    // These move panels to the height of an anchor on the background.
    void SetTargetSite(const engine::Object& anchor);
    void SetBonusRootSite(const engine::Object& anchor);

    // Targets. A pre-count says that pieces have set off for the HUD, or have arrived.
    bool IsTarget(EliminateItemType itemType) const;
    int TargetCount(EliminateItemType itemType) const;
    void FreshTarget(EliminateItemType itemType, int count, bool isPreFresh);
    // Where its icon is on the board; nothing for a kind that is no target.
    std::optional<engine::Vec2> GetTargetInfo(EliminateItemType itemType) const;
    void GetTargetCurrentInfo(std::vector<EliminateItemType>& itemTypes, std::vector<engine::Sprite>& targetIcons,
                              std::vector<int>& targetCounts) const;
    int TargetCountDown() const;
    // When true, it also puts the target panels away.
    bool IsWinned();
    bool IsLosed() const { return interactionCountDown <= 0; }

    // Moves, score and bonus.
    int InteractionCountDown() const { return interactionCountDown; }
    void SetInteractionCountDown(int value);
    int BonusCount() const { return bonusNumber; }
    void SetBonusCount(int value);
    void OnScoreChanged(float score, int oneStar, int twoStar, int threeStar);
    void OnMagicChargeValueChanged(float value);
    void SetTapToContinuePanelActive(bool active);
    void HideUI();
    void OnAnimationDone(engine::Handle<engine::Animator> heart);

    // Places that board effects fly to and from.
    engine::Vec2 GetInteractionShowPosition() const;
    engine::Vec2 GetBonusShowPosition() const;
    ObjectHandle GetLevelBoxRect() const { return levelBoxRoot; }
    ObjectHandle MagicChargeTrans() const;
    ObjectHandle MagicChargePoint() const;

    void AddInteractionCountdownChangedEvent(const Tracked* listener, std::function<void(int moves)> action);
    void AddTargetCountDownChangedEvent(const Tracked* listener, std::function<void(int left, int total)> action);
    void AddFreshTargetEvent(const Tracked* listener, std::function<void(EliminateItemType, int change)> action);

    // Boosters.
    void ChangePropCount(PropType propType, int count);
    int PropCount(PropType propType) const { return BoosterOf(propType).count; }
    void OnHammerClicked() { OnBoosterClicked(PropType::Hammer); }
    void OnHandClicked() { OnBoosterClicked(PropType::Hand); }
    void OnCrossClicked() { OnBoosterClicked(PropType::Cross); }
    bool IsHammerClicked() const { return armed == PropType::Hammer; }
    bool IsHandClicked() const { return armed == PropType::Hand; }
    bool IsCrossClicked() const { return armed == PropType::Cross; }
    bool IsFunctionButtonClicked() const { return armed != PropType::None; }
    // A booster has been let loose on the board and has not finished yet.
    bool IsUsingProp() const { return usingProp; }
    UiPropButtonMover GetPropScreenPosition(PropType propType) const;
    void OnOneGridClicked(GridHandle clickedGrid);
    void OnOneSwithGridClicked(GridHandle clickedGrid);
    void PlaySwitchHandAnimation(GridHandle fronG, GridHandle toG);
    void HandSwitchSucceed();
    // Disarms the hand after its swap without counting it as used.
    void PutHandAway();
    void BackButtonClicked();

    // The events of the boosters' animations.
    void OnUIPropAnimateBegin();
    void OnHammerAnimateDownToGrid();
    void OnHammerAnimationDone();
    void OnCrossAnimateDownToGrid();
    void OnCrossAnimateDone();

private:
    struct Target {
        EliminateItemType itemType;
        int countDown;
        int preCountDown;
        engine::Handle<EliminateTargetSlot> slot;
    };

    struct Booster {
        int unlockLevel = 0;
        bool enable = true;
        int count = 5;
        ObjectHandle button{};
        ObjectHandle locked{};
        engine::Handle<engine::Text> unlockText{};
        engine::Handle<engine::Text> countText{};
        ObjectHandle add{};
        ObjectHandle animation{};

        void Describe(engine::Fields& f);
    };

    void ShowMoves() const;
    const Target* FindTarget(EliminateItemType itemType) const;
    void CountTarget(Target& target, int count);
    void HeartBeat(const Target& target);
    void BindRelay(ObjectHandle object);
    void CheckStars(int lit);
    void MoveToHeightOf(engine::Object& panel, const engine::Object& anchor) const;
    engine::Vec2 ToBoard(engine::Vec2 hudPosition) const;

    Booster& BoosterOf(PropType propType) { return boosters.at(engine::ToInt(propType)); }
    const Booster& BoosterOf(PropType propType) const { return boosters.at(engine::ToInt(propType)); }
    void InitialBoosterAnimations();
    void OnBoosterClicked(PropType propType);
    void Disarm();
    void FinishUse(PropType propType);
    engine::Routine SwitchHandAnimation(engine::Vec2 from, engine::Vec2 to);

    // From the template.
    engine::Handle<engine::Text> interactionCountDownShow;
    ObjectHandle targetsRectTransform;
    engine::Handle<EliminateSlider> slider;
    std::array<ObjectHandle, 3> stars;
    // The slots for one, two and three targets.
    std::array<std::vector<engine::Handle<EliminateTargetSlot>>, MAX_TARGETS> targetLayouts;
    ObjectHandle bonusRoot;
    engine::Handle<engine::Text> bonusNumberGO;
    ObjectHandle tapToContinueShow;
    ObjectHandle magicChargeGo;
    engine::Handle<EliminateCircleSlider> magicChargeSlider;
    engine::Handle<engine::Text> levelGO;
    ObjectHandle backButtonGO;
    std::vector<engine::Handle<engine::Animator>> interactionHeartBeatAnimators;
    ObjectHandle levelBoxRoot;
    std::string gameExitParameter;
    engine::Handle<EliminateGameSettings> gameSettings;
    // In the order of `PropType`.
    std::array<Booster, 3> boosters{{{.unlockLevel = 16}, {.unlockLevel = 13}, {.unlockLevel = 19}}};

    ManagerHandle manager;
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<EliminateCoverUI> coverUI;
    engine::Handle<engine::Animator> animator;

    bool hasTargetList = false;
    std::vector<Target> targets;
    int totalTargetCount = 0;
    int interactionCountDown = 0;
    int bonusNumber = 0;
    bool isHeartBeating = false;
    engine::Event<int> onInteractionCountdownChanged;
    engine::Event<int, int> onTargetCountDownChanged;
    engine::Event<EliminateItemType, int> onFreshTarget;

    PropType armed = PropType::None;
    bool usingProp = false;
    GridHandle currentClickedGrid;
    GridHandle handSwitchGrid;
    engine::Handle<EliminateRig> handRig;
    engine::RoutineHandle handAnimation;
};

} // namespace EliminateModule
