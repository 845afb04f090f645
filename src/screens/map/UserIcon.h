// The player's marker on the map, which hops from one level to the next.
#pragma once

#include "engine/scene/Component.h"
#include "shell/ui/CurvedFlight.h"

#include <functional>

namespace Tessel::Framework::MatchGame::Map {

class UserIcon : public engine::Component {
public:
    void JumpToPosition(engine::Vec2 position, std::function<void()> onCompleted);
    void Describe(engine::Fields& f) override { hop.DescribeIn(f); }

private:
    engine::Routine Jump(engine::Vec2 position, std::function<void()> onCompleted);

    CurvedFlight hop;
};

} // namespace Tessel::Framework::MatchGame::Map
