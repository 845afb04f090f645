#pragma once

#include "economy/shop/BankItem.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

// The button at the end of the shop's first page, which brings up every package.
class BankShowMoreBanner : public BankItem {
public:
    float Height() const override { return 181; }
    void Show() override;
    engine::Event<>& ButtonOnClick();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> text;
};

} // namespace Tessel::Framework::MatchGame
