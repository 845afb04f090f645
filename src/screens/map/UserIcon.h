// The player's marker on the map, which hops from one level to the next. It stands upright above its button, or leans
// beside it where it would hide a neighbouring level's button.
#pragma once

#include "engine/scene/Component.h"
#include "shell/ui/CurvedFlight.h"

#include <functional>

namespace Tessel::Framework::MatchGame::Map {

class UserIcon : public engine::Component {
public:
    // -1 leans to the left of the button, 0 stands upright, 1 leans to the right.
    using Side = int;

    void JumpToPosition(engine::Vec2 position, Side side, std::function<void()> onCompleted);
    void SetSide(Side side);
    // Where the marker's head is, from the icon's place, on that side.
    engine::Vec2 HeadOffset(Side side) const;
    // How near the head may come to the middle of another button without hiding it.
    float Clearance() const { return clearance; }
    void Describe(engine::Fields& f) override;

private:
    struct Pose {
        engine::Vec2 position;
        float rotation = 0;
    };
    Pose PoseOf(Side side) const;
    void Take(Pose pose);
    engine::Routine Jump(engine::Vec2 position, Side side, std::function<void()> onCompleted);
    // Over the hop, from one side to the other.
    engine::Routine Turn(Pose from, Pose to);

    CurvedFlight hop;
    engine::Handle<engine::Object> lean;
    engine::Vec2 head;
    engine::Vec2 sidePosition; // of the right side; the left one is its mirror
    float sideRotation = 0;
    float clearance = 0;
};

} // namespace Tessel::Framework::MatchGame::Map
