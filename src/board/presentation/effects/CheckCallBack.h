#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace EliminateModule {

// Ends an animation from its event "AnimatorCallBack": it calls `CallBack`, or without one switches the animator off.
class CheckCallBack : public engine::Component {
public:
    void Answer(engine::Message& m) override;
    void AnimatorCallBack();

    std::function<void()> CallBack;
};

} // namespace EliminateModule
