#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Rig;
}

namespace Tessel::Framework::MatchGame {

// Plays the opening of the star box on the rig of its object: the lid springs open for the first card, and the box
// gives a jolt for each further one.
class StarBoxAnimation : public engine::Component {
public:
    // `onOpen` gets the index of each card as it leaves, `delay` seconds apart. Ignored while it plays.
    void Play(int count, float delay, std::function<void(int)> onOpen, std::function<void()> onCompleted);

private:
    void OnAttach() override;
    void OnAnimationEvent(const std::string& name);

    engine::Handle<engine::Rig> rig;
    int currentCount = 0;
    bool isPlaying = false;
    std::function<void(int)> onOpen;
};

} // namespace Tessel::Framework::MatchGame
