/*
 * Runs the boosters from the click on a button to the end of their use. A click arms one booster;
 * for hammer and cross, a click on the board then sets usingProp and starts an animation, whose
 * events strike the cell and end the use. The hand collects two cells for TrySwitch instead, and
 * HandSwitchSucceed or PutHandAway ends it. FinishUse closes a completed use. InitialUIProps has
 * to run before the first click, because Disarm needs the cover.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/items/EliminateRig.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

void EliminateGamingUI::Booster::Describe(Fields& f) {
    f("enable", enable);
    f("unlockLevel", unlockLevel);
    f("count", count);
    f.Required("button", button);
    f.Required("locked", locked);
    f.Required("unlockText", unlockText);
    f.Required("countText", countText);
    f.Required("add", add);
    f.Required("animation", animation);
}

// Called from InitialTargets once the manager is stored, since the rig is initialised with it. The
// hand's animation must have a child named "hand" with a rig, while BindRelay passes over a
// missing child.
void EliminateGamingUI::InitialBoosterAnimations() {
    BindRelay(BoosterOf(PropType::Hammer).animation->Find("hammer"));
    BindRelay(BoosterOf(PropType::Cross).animation->Find("Cross"));
    handRig = BoosterOf(PropType::Hand).animation->Find("hand")->Get<EliminateRig>();
    handRig->InitialRig(manager);
}

void EliminateGamingUI::InitialUIProps(EliminateCoverUI* cover, int level) {
    coverUI = cover;
    coverUI->SetGamingUI(this);
    for (const PropType propType : {PropType::Hammer, PropType::Hand, PropType::Cross}) {
        const Booster& booster = BoosterOf(propType);
        // The unlock level itself already counts: with 16, level 15 shows the lock and level 16
        // the button. A disabled booster shows neither.
        booster.button->SetActive(booster.enable && level >= booster.unlockLevel);
        booster.locked->SetActive(booster.enable && level < booster.unlockLevel);
        booster.unlockText->SetText(std::to_string(booster.unlockLevel));
        booster.button->Get<Button>()->clicked.Subscribe(this, [this, propType] { OnBoosterClicked(propType); });
        ChangePropCount(propType, booster.count);
    }
    // The buttons are dead once the level is over, so a booster armed during the last cascade would keep its mask up.
    const auto putAway = [this] {
        // A use under way is left alone, as it disarms itself when it finishes.
        if (!usingProp)
            Disarm();
    };
    manager->OnGameWinning.Subscribe(this, [putAway](const EliminateStatisticsData&) { putAway(); });
    manager->OnGameLoseChanged.Subscribe(this, [putAway](bool isLost) {
        if (isLost)
            putAway();
    });
}

void EliminateGamingUI::SetFunctionMask(Sprite sprite) {
    coverUI->SetPropMaskSprite(std::move(sprite));
}

void EliminateGamingUI::ChangePropCount(PropType propType, int count) {
    if (ToInt(propType) < 0 || ToInt(propType) >= std::ssize(boosters))
        return;
    Booster& booster = BoosterOf(propType);
    booster.count = count;
    booster.countText->SetText(std::to_string(count));
    booster.countText->Owner().SetActive(count > 0);
    booster.add->SetActive(count <= 0);
}

UiPropButtonMover EliminateGamingUI::GetPropScreenPosition(PropType propType) const {
    const auto button = BoosterOf(propType).button;
    return {propType, button, Canvas::ScreenCenterOf(*button)};
}

void EliminateGamingUI::OnBoosterClicked(PropType propType) {
    const Booster& booster = BoosterOf(propType);
    manager->PlaySound(EliminateSoundType::ButtonClicked, booster.button->Position());
    if (!manager->IsInteractUIProp(propType) || manager->IsGameWin() || manager->IsGameLose() ||
        manager->IsRefreshing(true) || usingProp)
        return;
    manager->OnOneFunctionButtonClicked(propType);

    // Read before Disarm clears it, so a second click on the same button puts the booster away,
    // while a click on another one changes over. The count is tested before that, so outside a
    // lesson an empty booster leads to BuyProp.
    const bool wasArmed = armed == propType;
    Disarm();
    // A lesson lends the booster, and lights the board in its own way.
    const bool isLesson = manager->ShouldTutoral();
    if (booster.count <= 0 && !isLesson)
        return manager->BuyProp(propType);
    if (wasArmed)
        return;
    armed = propType;
    if (!isLesson)
        coverUI->ShowPropMask(propType, booster.count);
}

void EliminateGamingUI::Disarm() {
    armed = PropType::None;
    handSwitchGrid = nullptr;
    coverUI->HidePropMask();
    manager->ClearInteraction();
    manager->HideGridClickedHint();
}

// In a lesson the count stays as it is; otherwise a count of 5 becomes 4.
void EliminateGamingUI::FinishUse(PropType propType) {
    Disarm();
    if (manager->ShouldTutoral())
        return manager->ShowTutoral(true, 0);
    // In this order, because the listener may answer with the inventory's count.
    ChangePropCount(propType, PropCount(propType) - 1);
    manager->UsedOneButtonProp(propType);
}

// The cross takes the clicked cell as it is; the hammer also needs a yes from
// TryHammerButtonDestroy, which is asked only while the hammer is armed. The booster stays armed
// for now, as its animation is looked up through it and FinishUse disarms later.
void EliminateGamingUI::OnOneGridClicked(GridHandle clickedGrid) {
    if (usingProp || !(IsCrossClicked() || (IsHammerClicked() && manager->TryHammerButtonDestroy(clickedGrid))))
        return;
    usingProp = true;
    currentClickedGrid = clickedGrid;
    const auto animation = BoosterOf(armed).animation;
    animation->SetPosition(clickedGrid->Position());
    animation->SetActive(true);
    coverUI->HidePropMask();
}

void EliminateGamingUI::OnUIPropAnimateBegin() {
    manager->HideTutoral();
}

void EliminateGamingUI::OnHammerAnimateDownToGrid() {
    manager->HammerButtonEvent(currentClickedGrid);
    manager->Reactions().ShowBaseParticle(EliminateConst::PARTICLE_HAMMER_HIT, currentClickedGrid->Position());
    manager->PlaySound(EliminateSoundType::Hammer, currentClickedGrid->Position());
}

void EliminateGamingUI::OnHammerAnimationDone() {
    BoosterOf(PropType::Hammer).animation->SetActive(false);
    // Cleared before the reactions are checked, so IsUsingProp is already false during that check.
    usingProp = false;
    manager->CheckGridsReactions();
    FinishUse(PropType::Hammer);
}

// The cross is counted as used when it strikes, not when its animation ends. Until
// OnCrossAnimateDone clears usingProp, the booster buttons do no more than click.
void EliminateGamingUI::OnCrossAnimateDownToGrid() {
    manager->CrossButtonEvent(currentClickedGrid);
    FinishUse(PropType::Cross);
}

void EliminateGamingUI::OnCrossAnimateDone() {
    BoosterOf(PropType::Cross).animation->SetActive(false);
    usingProp = false;
}

void EliminateGamingUI::OnOneSwithGridClicked(GridHandle clickedGrid) {
    if (!IsHandClicked() || usingProp)
        return;
    // A first cell whose piece has gone or is on the move since is replaced by this one.
    if (handSwitchGrid && (handSwitchGrid->CanSwitch() || handSwitchGrid->CanDoubleTap()))
        return manager->TrySwitch(handSwitchGrid, clickedGrid, true);
    // Null before the exchange means a first choice; replacing an old cell does not call up the
    // lesson again.
    const bool isFirstChoice = !std::exchange(handSwitchGrid, clickedGrid);
    if (isFirstChoice && manager->ShouldTutoral())
        manager->ShowTutoral(true, 0);
}

// The routine does not clear usingProp when it ends; that is left to HandSwitchSucceed or
// PutHandAway.
void EliminateGamingUI::PlaySwitchHandAnimation(GridHandle fronG, GridHandle toG) {
    usingProp = true;
    manager->HideGridClickedHint();
    manager->HideTutoral();
    handAnimation.Stop();
    handAnimation = StartRoutine(SwitchHandAnimation(fronG->Position(), toG->Position()));
}

Routine EliminateGamingUI::SwitchHandAnimation(Vec2 from, Vec2 to) {
    constexpr int GRAB = 0, LET_GO = 1;
    constexpr float GRAB_TIME = 0.6f, MOVE_SPEED = 6, LET_GO_TIME = 1;
    const auto hand = BoosterOf(PropType::Hand).animation;
    const auto play = [this, hand](int animation, Vec2 position) {
        hand->SetPosition(position);
        handRig->Play(animation);
        handRig->ActiveAnimator(true);
    };

    hand->SetActive(true);
    play(GRAB, from);
    co_await Wait(GRAB_TIME);
    // The rate grows by 6 times the frame time, 0.1 at 60 frames a second, so the trip takes about
    // a sixth of a second however far apart the cells are. The last step may stop short of the
    // goal, and the play call below sets the exact end.
    for (float rate = 0; rate < 1; rate += MOVE_SPEED * Time::Delta()) {
        hand->SetPosition(Lerp(from, to, rate));
        co_await NextFrame();
    }
    play(LET_GO, to);
    co_await Wait(LET_GO_TIME);
    hand->SetActive(false);
}

void EliminateGamingUI::HandSwitchSucceed() {
    usingProp = false;
    manager->PlaySound(EliminateSoundType::SwitchHand);
    FinishUse(PropType::Hand);
}

void EliminateGamingUI::PutHandAway() {
    usingProp = false;
    Disarm();
}

} // namespace EliminateModule
