// Lets a clip of a window's element play a sound: its event "PlaySound" carries the sound's name.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tessel::Framework::MatchGame {

class PlaySoundComponent : public engine::Component {
public:
    void PlaySound(const std::string& soundId);
    void Answer(engine::Message& m) override;
};

} // namespace Tessel::Framework::MatchGame
