// Passes the events of the animator on its object on to another object, such as the window that it is a part of.
#pragma once

#include "engine/scene/Component.h"

namespace Tessel::Framework::MatchGame {

class AnimationEventRelay : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;

private:
    engine::Handle<engine::Object> target;
};

} // namespace Tessel::Framework::MatchGame
