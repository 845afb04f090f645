/*
 * Runs the overlay's three separate jobs: the tutorial, the booster mask and the target prompt.
 * The tutorial and hand are placed by turning screen points into world points of the overlay's own
 * camera. Booster clicks are passed on to the HUD given by `SetGamingUI`. The prompt needs
 * `InitialTargetPrompt` first, because that call stores the manager used for its sounds; both its
 * normal end and the skip button finish in `OnTargetPromptAnimaDone`.
 */
#include "board/presentation/hud/EliminateCoverUI.h"

#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/hud/EliminateTargetSlot.h"
#include "board/presentation/hud/TargetsPromptAnimation.h"
#include "board/presentation/tutorial/EliminateTutoralDialog.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateCoverUI);

namespace {

constexpr const char* DIALOG_CONTROLLER = "Assets/Eliminate/Animations/ui/Dialog/dialog.controller";

} // namespace

void EliminateCoverUI::Describe(Fields& f) {
    f.Required("rectangle", rectangle);
    f.Required("coverCamera", coverCamera);
    f.Required("tutoralMask", tutoralMask);
    f.Required("tutoralHint", tutoralHint);
    f.Required("tapToContinue", tapToContinue);
    f.Required("handHook", handHook);
    f.Required("handAnimator", handAnimator);
    f.Required("uiPropMask", uiPropMask);
    f.Required("uiPropPanels", uiPropPanels);
    f.Required("uiPropNumbers", uiPropNumbers);
    f.Required("targetsPromptGO", targetsPromptGO);
    f.Required("skipButton", skipButton);
    f.Required("targetRoots", targetRoots);
}

void EliminateCoverUI::OnAttach() {
    // Returns a reference, so that the subscription goes to the button's own event and not to a
    // copy.
    const auto clickOf = [&](PropType propType) -> auto& {
        return uiPropPanels[ToInt(propType)]->GetInChildren<Button>()->clicked;
    };
    clickOf(PropType::Hammer).Subscribe(this, &EliminateCoverUI::HammerButtonClicked);
    clickOf(PropType::Hand).Subscribe(this, &EliminateCoverUI::HandButtonClicked);
    clickOf(PropType::Cross).Subscribe(this, &EliminateCoverUI::CrossButtonClicked);
    skipButton->clicked.Subscribe(this, &EliminateCoverUI::SkipTargetsPromptAnimation);
}

void EliminateCoverUI::ShowTutoral(const ShowTutoralData& showTutoralData) {
    // The text's cell may be at the edge of the board; the dialog must still fit on the screen.
    const Vec2 margin = showTutoralData.dialog ? showTutoralData.dialog->Size() / 2.0f : Vec2(0);
    // For a dialog of 400 x 200 the margin is 200 x 100, so a cell at x = 50 puts the hint at x =
    // 200. Without a dialog the margin is 0 and the point is only kept on the screen.
    tutoralHint->SetPosition(
        coverCamera->ScreenToWorldPoint(glm::clamp(showTutoralData.screenPoint, margin, ScreenSize - margin)));
    tutoralMask->SetSprite(showTutoralData.maskSprite);
    tutoralMask->Owner().SetActive(true);
    tutoralHint->SetActive(true);
    tapToContinue->SetActive(showTutoralData.endsAtAnyTouch);
    // Dialogs of earlier steps stay children of the hint, so they are switched off here, before
    // the new one is attached.
    for (const auto& earlier : tutoralHint->Children())
        earlier->SetActive(false);
    if (!showTutoralData.dialog)
        return;

    showTutoralData.dialog->SetParent(tutoralHint, Keep::Local);
    const auto dialog = showTutoralData.dialog->Get<EliminateTutoralDialog>();
    dialog->SetInfo(showTutoralData.textContent);
    dialog->SetAnimatorController(DIALOG_CONTROLLER);
    dialog->Open();
}

// Leaves the last dialog attached under the hidden hint; the next `ShowTutoral` switches it off.
void EliminateCoverUI::HideTutoral() {
    tutoralMask->Owner().SetActive(false);
    tutoralMask->SetSprite({});
    tutoralHint->SetActive(false);
}

void EliminateCoverUI::ShowHand(Vec2 handScreenPosition, HandGesture moveDir) {
    handHook->SetPosition(coverCamera->ScreenToWorldPoint(handScreenPosition));
    // In front of a booster button that was lifted onto the overlay.
    handHook->SetAsLastSibling();
    handHook->SetActive(true);
    handAnimator->SetInteger("dir", ToInt(moveDir));
}

void EliminateCoverUI::HideHand() {
    handHook->SetActive(false);
}

void EliminateCoverUI::SetPropMaskSprite(Sprite sprite) {
    uiPropMask->OwnMaterial().SetMaskTexture(std::move(sprite));
}

void EliminateCoverUI::ShowPropMask(PropType propType, int count) {
    // `at` throws for a type outside the three slots, before any panel has been changed.
    uiPropNumbers.at(ToInt(propType))->SetText(std::to_string(count));
    // Leaves exactly one panel on, so moving from one booster to another needs no `HidePropMask`
    // in between.
    for (int i = 0; i < std::ssize(uiPropPanels); ++i)
        uiPropPanels[i]->SetActive(i == ToInt(propType));
    uiPropMask->Owner().SetActive(true);
}

void EliminateCoverUI::HidePropMask() {
    uiPropMask->Owner().SetActive(false);
}

void EliminateCoverUI::HammerButtonClicked() {
    // The click is subscribed in `OnAttach`, which does not depend on the HUD being set; until
    // then a click does nothing. The other two handlers follow the same rule.
    if (gamingUI)
        gamingUI->OnHammerClicked();
}

void EliminateCoverUI::HandButtonClicked() {
    if (gamingUI)
        gamingUI->OnHandClicked();
}

void EliminateCoverUI::CrossButtonClicked() {
    if (gamingUI)
        gamingUI->OnCrossClicked();
}

void EliminateCoverUI::InitialTargetPrompt(ManagerHandle driver, const std::vector<EliminateTargetData>& targetData) {
    manager = driver;
    // A single target takes the middle slot.
    const std::size_t firstSlot = targetData.size() == 1 ? 1 : 0;
    // Two targets fill slots 0 and 1, three fill all of them. A fourth makes `at` throw before the
    // prompt is shown.
    for (std::size_t i = 0; i < targetData.size(); ++i)
        targetRoots.at(firstSlot + i)->Show(targetData[i], *manager);
    targetsPromptGO->SetActive(true);
    // The board stays locked until the prompt is done, so that must not hang on the clip's event alone.
    targetsPromptGO->Get<TargetsPromptAnimation>()->Play([this] { OnTargetPromptAnimaDone(); });
}

// There is room for one action only: a second call before the prompt ends replaces the first.
void EliminateCoverUI::AddTargetPromptAnimaDoneListenerOnce(std::function<void()> action) {
    targetPromptAnimaDoneEvent = std::move(action);
}

// Needs the manager from `InitialTargetPrompt`, as does `OnTargetPromptOut`.
void EliminateCoverUI::OnTargetPromptIn() {
    manager->PlaySound(EliminateSoundType::PanelIn, targetsPromptGO->Position());
}

void EliminateCoverUI::OnTargetPromptOut() {
    manager->PlaySound(EliminateSoundType::PanelOut, targetsPromptGO->Position());
}

void EliminateCoverUI::OnTargetPromptAnimaDone() {
    targetsPromptGO->SetActive(false);
    // The member is emptied before the action is handed over, so a second end of the same prompt
    // cannot hand it over again, and an action registered during the call is kept.
    Tell(std::exchange(targetPromptAnimaDoneEvent, {}));
}

// Asks for the exit sound itself and then ends the prompt at once, by the same path as the
// animation.
void EliminateCoverUI::SkipTargetsPromptAnimation() {
    OnTargetPromptOut();
    Log::Debug("SkipTargetsPromptAnimation");
    OnTargetPromptAnimaDone();
}

} // namespace EliminateModule
