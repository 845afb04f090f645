#pragma once

#include "activities/common/WidgetTypes.h"
#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The base of all activity and promotion windows. It passes the steps of its life on to its PromotionViewModel, and
// hides or goes when that asks. An override calls the function that it overrides.
class PromotionWindow : public MatchGameWindowBase {
public:
    // "popupSound": false opens it silently.
    void Describe(engine::Fields& f) override;

protected:
    void OnCreate(const engine::Bundle& bundle) override;
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void DoDismiss() override;

private:
    bool popupSound = true;
};

} // namespace Tessel::Framework::MatchGame
