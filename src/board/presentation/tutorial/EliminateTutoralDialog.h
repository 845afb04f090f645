/*
 * Holds a text label, an animator that is fetched only when its controller is set, and one
 * callback waiting for the opening to end.
 */
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace EliminateModule {

// The speech bubble of a tutorial step.
class EliminateTutoralDialog : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;

    void SetInfo(std::string text);
    void SetAnimatorController(std::string_view controllerPath);
    // Another call before the end replaces the waiting callback.
    void Open(std::function<void()> onOpened = {});

private:
    void OnOpenAnimationEnd();

    engine::Handle<engine::Text> info;
    engine::Handle<engine::Animator> animator;
    std::function<void()> openCallback;
};

} // namespace EliminateModule
