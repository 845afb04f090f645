/*
 * Runs one question from a dialog template: Open instantiates it, stores the callback and has the
 * scene hold for the object. An answer comes from a button, the back key or the running out of
 * `seconds`, and all three end in Close, which destroys the object and passes on yes or no. `age`
 * grows by each frame's time and serves both the countdown and the deaf moment after opening.
 */
#include "app/host/HostDialog.h"

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/config/SpriteData.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(HostDialog);

Handle<HostDialog> HostDialog::Open(std::string_view name, Answered onAnswered) {
    const auto object = Template::Load("host/" + std::string(name)).Instantiate();
    const auto dialog = object->Get<HostDialog>();
    dialog->onAnswered = std::move(onAnswered);
    Global<Scene>().HoldFor(object);
    return dialog;
}

void HostDialog::Describe(Fields& fields) {
    fields("yesButton", yesButton);
    // Required because OnAttach subscribes to it unchecked, while a template may do without a yes
    // button.
    fields.Required("noButton", noButton);
    fields("picture", picture);
    fields("nameText", nameText);
    fields("priceText", priceText);
    fields("progress", progress);
    fields("seconds", seconds);
}

void HostDialog::OnAttach() {
    if (yesButton)
        yesButton->clicked.Subscribe(this, [this] { OnClick(true); });
    noButton->clicked.Subscribe(this, [this] { OnClick(false); });
}

void HostDialog::ShowProduct(int spriteId, std::string name, std::string price) {
    picture->SetSprite(GameStart::Instance().SpriteData().GetSprite(spriteId));
    nameText->SetText(std::move(name));
    priceText->SetText(std::move(price));
}

void HostDialog::OnFrame(float dt) {
    age += dt;
    if (Global<Input>().WasPressed(Key::Back))
        OnClick(false);
    if (seconds <= 0)
        return;
    progress->SetFillAmount(age / seconds);
    if (age >= seconds)
        Close(true);
}

void HostDialog::OnClick(bool yes) {
    // The second half of the double click that opened the dialog is no answer to it.
    constexpr float deafSeconds = 0.4f;
    if (age < deafSeconds)
        return;
    AudioServiceExtension::PlayButtonClick();
    Close(yes);
}

void HostDialog::Close(bool yes) {
    Owner().Destroy();
    // The callback is emptied before it runs, so one dialog answers at most once: if Back and the
    // end of the countdown fall in the same frame, the first gives no and the second finds nothing
    // to call.
    if (const Answered answer = std::exchange(onAnswered, {}))
        answer(yes);
}

} // namespace Tessel::Framework::MatchGame
