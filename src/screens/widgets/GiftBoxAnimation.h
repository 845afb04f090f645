#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Rig;
}

namespace Tessel::Framework::MatchGame {

// Plays the gift box rig on its object, and tells the moments at which the box bursts open.
class GiftBoxAnimation : public engine::Component {
public:
    static constexpr std::string_view AnimationNameBoxFalling = "animation1", AnimationNameBoxOpen = "animation2",
                                      AnimationNameBoxReopen = "animation3", AnimationNameJumpOpen = "animation_symbol";
    static constexpr std::string_view EventNameBoxOpen = "animation2_open", EventNameBoxReopen = "animation3_open",
                                      EventNameBoxJumpOpen = "animation_symbol_open";

    // An index without a skin keeps the current one.
    void SetBoxSkin(int skinIndex);
    void PlayFallOpenAnimation(std::function<void()> onAnimationCompleted);
    void PlayJumpOpenAnimation(std::function<void()> onAnimationCompleted);

    // "skins".
    void Describe(engine::Fields& fields) override;

    engine::Event<> onBoxOpenAction;
    engine::Event<> onBoxReOpenAction;
    engine::Event<> onBoxJumpOpenAction;

protected:
    void OnAttach() override;

    engine::Handle<engine::Rig> skeletonAnimation;

private:
    void OnAnimationEvent(const std::string& name);

    std::vector<std::string> skins{"giftbox1", "giftbox2", "giftbox3", "giftbox4", "giftbox5"};
};

} // namespace Tessel::Framework::MatchGame
