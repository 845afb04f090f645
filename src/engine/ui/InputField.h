#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

// One line that the player can type into after clicking it. Enter, or a press anywhere else, ends the editing.
class InputField : public Control {
public:
    InputField() : Control(1) {}

    // "text", "maxLength", the `Text` "label" that shows it, and the object "placeholder", shown while it is empty.
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    Event<const std::string&> editingEnded;

protected:
    void OnAttach() override { Refresh(); }
    void OnDisable() override;

private:
    void OnClick(const PointerEvent& event) override;
    void OnFrame(float dt) override;
    void Type();
    void EndEditing();
    void Refresh();

    std::string text;
    // In bytes.
    int maxLength = 64;
    Handle<Text> label;
    Handle<Object> placeholder;
    bool editing = false;
};

} // namespace engine
