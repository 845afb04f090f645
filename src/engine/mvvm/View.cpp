/*
 * Ties a view's widgets to its data context. The subscriptions belong to the `bindings` object, so
 * replacing it ends them all before OnBind makes new ones. Two-way bindings subscribe in both
 * directions.
 */
#include "engine/mvvm/View.h"

#include "engine/mvvm/Executor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The empty callback posted here owns the old view-model until the routines' next turn, so a
// method of it that led here can still finish.
void View::SetDataContext(std::shared_ptr<ViewModelBase> value) {
    if (value == dataContext)
        return;
    bindings = std::make_unique<Tracked>();
    // The old view-model may be the very caller.
    if (auto old = std::exchange(dataContext, std::move(value)))
        Executor::Post([old] {});
    OnDataContextChanged();
}

void View::Rebind() {
    // A fresh owner makes a repeated call replace the bindings rather than double them.
    bindings = std::make_unique<Tracked>();
    if (dataContext)
        OnBind();
}

void View::Bind(Handle<Button> button, const Command& command) {
    Bind(command.Enabled, [button](bool enabled) { button->SetInteractable(enabled); });
    // The command is captured by reference, so it must live as long as the bindings, as a member
    // of the data context does.
    button->clicked.Subscribe(Bindings(), [&command] { command.Execute(); });
}

void View::Bind(Handle<Toggle> toggle, const CommandOf<bool>& command) {
    toggle->changed.Subscribe(Bindings(), [&command](bool on) { command.Execute(on); });
}

void View::Bind(Handle<Toggle> toggle, Property<bool>& on) {
    Bind(on, [toggle](bool value) { toggle->SetOn(value); });
    // Setting the property pushes the value back to the toggle. Should that raise `changed` again,
    // the property already holds an equal value and the echo stops.
    toggle->changed.Subscribe(Bindings(), [&on](bool value) { on = value; });
}

void View::Bind(Handle<InputField> field, Property<std::string>& text) {
    Bind(text, [field](const std::string& value) { field->SetText(value); });
    field->editingEnded.Subscribe(Bindings(), [&text](const std::string& value) { text = value; });
}

void View::Bind(InteractionRequest& request, std::function<void()> handler) {
    request.Subscribe(Bindings(), WhileAlive(this, std::move(handler)));
}

void View::ShowText(Handle<Text> label, std::string text) {
    label->SetText(std::move(text));
}

void View::ShowSprite(Handle<Image> image, const Sprite& sprite) {
    image->SetSprite(sprite);
}

} // namespace engine
