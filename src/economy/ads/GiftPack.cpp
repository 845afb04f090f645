/*
 * Joins the gift's button, a required field, to the click handler that whoever creates the gift
 * passes to Init.
 */
#include "economy/ads/GiftPack.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(GiftPack);

void GiftPack::Describe(Fields& fields) {
    fields.Required("Btn", Btn);
}

void GiftPack::Init(std::function<void()> onBtnClick) {
    Btn->clicked.Subscribe(this, std::move(onBtnClick));
}

} // namespace Tessel::Framework::MatchGame
