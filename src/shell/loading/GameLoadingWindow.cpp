/*
 * Shows the view-model's progress on the slider and its opacity on the canvas group, and hides
 * when the view-model asks. Both values are clamped here, because the fade may run below 0 and a
 * processor's progress above 1.
 */
#include "shell/loading/GameLoadingWindow.h"

#include "board/presentation/EliminateSlider.h"
#include "engine/core/Global.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/loading/GameLoadingViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(GameLoadingWindow);

namespace {

// Held globally, so the rotation goes on when a new window is created.
struct HintRotation {
    int HintIndex = 0;
};

} // namespace

void GameLoadingWindow::Describe(Fields& f) {
    MatchGameWindowBase::Describe(f);
    f.Required("slider", slider);
    f.Required("rootCanvasGroup", rootCanvasGroup);
    f.Required("hintsRoot", hintsRoot);
}

GameLoadingViewModel& GameLoadingWindow::ViewModel() const {
    return Model<GameLoadingViewModel>();
}

void GameLoadingWindow::OnBind() {
    Bind(ViewModel().Process, [this](float value) { slider->SetValue(Clamp01(value)); });
    Bind(ViewModel().BgAlhpa, [this](float value) { rootCanvasGroup->SetOpacity(Clamp01(value)); });
    BindHide(ViewModel().HideRequest);
}

void GameLoadingWindow::OnShow() {
    ShowNextHint();
    ViewModel().OnShow();
}

void GameLoadingWindow::OnHide() {
    ViewModel().OnHide();
}

void GameLoadingWindow::ShowNextHint() {
    int& next = Global<HintRotation>().HintIndex;
    // With three hints and an index of 4, hint 1 shows and the others are off. Without hints the
    // loop body, and so the division by zero, is not reached.
    for (int i = 0; i < hintsRoot->ChildCount(); ++i)
        hintsRoot->Child(i).SetActive(i == next % hintsRoot->ChildCount());
    ++next;
}

} // namespace Tessel::Framework::MatchGame
