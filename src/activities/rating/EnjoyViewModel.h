#pragma once

#include "activities/common/PromotionViewModel.h"

namespace Tessel::Framework::MatchGame {

// Asks the player to rate the game. Once they agree, it is never offered again.
class EnjoyViewModel : public PromotionViewModel {
public:
    static constexpr const char* MarkedKey = "EnjoyMarked";

    void Init(const engine::Bundle& bundle) override;

    TextProperty TipText, PromptText, RateText;
    ClickCommand CloseCommand{[this] { OnClose(); }};
    ClickCommand GoodCommand{[this] { OnGood(); }};

private:
    void OnClose();
    void OnGood();
};

} // namespace Tessel::Framework::MatchGame
