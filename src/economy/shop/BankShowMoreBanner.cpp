/*
 * Binds the banner's button and label, sets the label's text at every showing so that it follows
 * the current language, and hands out the button's click event for the shop to subscribe to.
 */
#include "economy/shop/BankShowMoreBanner.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/language/ViewModuleExtension.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(BankShowMoreBanner);

void BankShowMoreBanner::Describe(Fields& fields) {
    BankItem::Describe(fields);
    fields.Required("button", button);
    fields.Required("text", text);
}

void BankShowMoreBanner::Show() {
    BankItem::Show();
    text->SetText(ViewModuleExtension::GetLocalText(30028));
}

Event<>& BankShowMoreBanner::ButtonOnClick() {
    return button->clicked;
}

} // namespace Tessel::Framework::MatchGame
