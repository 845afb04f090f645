#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace EliminateModule {

// The base of animations that are played by name and tell listeners of their end.
class EliminateAnimation : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    virtual void Initialize() {}
    virtual void Play(std::string_view animationName) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

    void AddAnimationDoneListener(const Tracked* listener, std::function<void()> action);
    void RemoveAnimationDoneListener(const Tracked* listener) { animationDoneAction.Unsubscribe(listener); }
    void OnAnimationDone() { animationDoneAction.Raise(); }

protected:
    engine::Handle<engine::Object> animationGO;

private:
    engine::Event<> animationDoneAction;
};

// Rigs are driven through `EliminateRig`; this one refuses every request with an error.
class EliminateRigAnimation : public EliminateAnimation {
public:
    void Play(std::string_view animationName) override;
    void Pause() override;
    void Stop() override;
};

} // namespace EliminateModule
