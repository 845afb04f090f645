/*
 * Edits a line of text while `editing` is set. A click starts it, OnFrame takes in the typed input
 * and looks for the end, and Refresh brings the label and placeholder in line with the state.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Removes one whole UTF-8 character: first its continuation bytes, then the lead byte. For the
// bytes C3 A9, A9 goes in the loop and C3 after it.
void DropLastCharacter(std::string& text) {
    const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && isContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

ENGINE_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", text);
    fields("maxLength", maxLength);
    fields.Required("label", label);
    fields("placeholder", placeholder);
}

void InputField::SetText(std::string value) {
    text = std::move(value);
    Refresh();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::OnClick(const PointerEvent&) {
    editing = true;
    Refresh();
}

void InputField::OnFrame(float) {
    if (!editing)
        return;
    // Typing comes first, so text that arrives in the same frame as Enter is still included.
    Type();
    const Input& input = Global<Input>();
    const auto& touch = input.CurrentTouch();
    const bool pressedElsewhere =
        touch && touch->phase == TouchPhase::Began && Global<EventSystem>().ClickTargetAt(touch->position) != &Owner();
    if (pressedElsewhere || input.WasPressed(Key::Enter))
        EndEditing();
}

void InputField::Type() {
    const Input& input = Global<Input>();
    if (input.WasPressed(Key::Backspace))
        DropLastCharacter(text);
    text += input.TypedText();
    // Dropping whole characters can end below the limit: 63 bytes plus a two-byte character make
    // 65, and 63 remain with a limit of 64.
    while (!text.empty() && std::ssize(text) > maxLength)
        DropLastCharacter(text);
    Refresh();
}

void InputField::EndEditing() {
    // OnDisable also calls this when nothing is being edited; the exchange keeps the event to one
    // per edit.
    if (!std::exchange(editing, false))
        return;
    Refresh();
    // Listeners get a copy, so one that calls SetText does not change the string it was given.
    editingEnded.Raise(std::string(text));
}

void InputField::Refresh() {
    if (label)
        label->SetText(editing ? text + "|" : text);
    if (placeholder)
        placeholder->SetActive(text.empty() && !editing);
}

} // namespace engine
