#pragma once

#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The lives window: the count, the timer, and three offers that are greyed while they can't be taken.
class LifeWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnBind() override;
    void OnShow() override;
    void BindOffer(engine::Handle<engine::Button> button, const engine::Command& command);

    engine::Handle<engine::Text> tipText, lifeText, getLifeByVideoText, timeTextDescr, timeTextNum, inifiteLifePrice,
        refillPrice, refillLifesText, inifiteLifesText, watchVideoText;
    engine::Handle<engine::Object> inifite;
    engine::Handle<engine::Button> closeBtn, buyInifiteLifeButton, buyLifeButton, getLifeByVideoButton;
};

} // namespace Tessel::Framework::MatchGame
