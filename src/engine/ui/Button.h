#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

// A control that tells when it is clicked.
class Button : public Control {
public:
    Button() : Control(0.92f) {}

    Event<> clicked;

private:
    void OnClick(const PointerEvent&) override { clicked.Raise(); }
};

} // namespace engine
