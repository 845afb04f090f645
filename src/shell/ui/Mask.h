// A cover that fades as soon as it is enabled, and tells when the fade is over.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Animator;
}

namespace Tessel::Framework::MatchGame {

class Mask : public engine::Component {
public:
    void SetOnFadeOutAniCallBack(std::function<void()> callback) { onFadeOutAniCallBack = std::move(callback); }
    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;

private:
    void OnEnable() override;

    engine::Handle<engine::Animator> animator;
    std::function<void()> onFadeOutAniCallBack;
};

} // namespace Tessel::Framework::MatchGame
