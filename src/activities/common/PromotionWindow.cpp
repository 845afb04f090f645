/*
 * Forwards the steps of a window's life to its PromotionViewModel. Init comes at creation, the two
 * requests are connected at binding, and showing, hiding and dismissal are passed on as they
 * happen. Model must yield a PromotionViewModel or a type derived from it.
 */
#include "activities/common/PromotionWindow.h"

#include "activities/common/PromotionViewModel.h"
#include "engine/core/Log.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void PromotionWindow::Describe(Fields& f) {
    MatchGameWindowBase::Describe(f);
    f("popupSound", popupSound);
}

void PromotionWindow::OnCreate(const Bundle& bundle) {
    Model<PromotionViewModel>().Init(bundle);
}

void PromotionWindow::OnBind() {
    auto& model = Model<PromotionViewModel>();
    BindHide(model.HideRequest);
    BindDismiss(model.DismissRequest);
}

void PromotionWindow::OnShow() {
    // The sound is asked for at each show, not just at the first.
    if (popupSound)
        AudioServiceExtension::PlayPopup();
    Model<PromotionViewModel>().OnShow();
}

void PromotionWindow::OnHide() {
    Model<PromotionViewModel>().OnHide();
}

void PromotionWindow::DoDismiss() {
    MatchGameWindowBase::DoDismiss();
    // Runs after the base has done its part, so an exception from the view-model can't keep that
    // part from happening.
    LogExceptions([this] { Model<PromotionViewModel>().OnDismiss(); });
}

} // namespace Tessel::Framework::MatchGame
