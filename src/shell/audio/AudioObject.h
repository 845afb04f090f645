// The component of a sound template: it plays the clip of its audio source and tells when that has reached its end.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Tessel::Framework::MatchGame {

class AudioObject : public engine::Component {
public:
    using Listener = std::function<void(AudioObject&)>;

    AudioObject& Play(engine::Vec2 position, float volume);
    AudioObject& Play(float volume) { return Play({0, 0}, volume); }
    // A sound that is stopped does not complete.
    void Stop();
    bool IsPlaying();
    // Called once, at the next completion.
    void OnCompleted(Listener listener);
    engine::AudioSource& AudioSource();

private:
    void OnFrame(float dt) override;

    engine::Handle<engine::AudioSource> audioSource;
    bool isPlaying = false;
    std::int64_t theFrame = 0;
    std::vector<Listener> onPlayCompleted;
};

} // namespace Tessel::Framework::MatchGame
