/*
 * Moves the marker with two routines side by side: the hop carries the icon's own object along a
 * curve, while the turn changes only the pose of the lean object. Both take their length from
 * hop.duration. HeadOffset and the turn draw on the same poses, so the reported head matches the
 * place where the marker comes to rest.
 */
#include "screens/map/UserIcon.h"

#include "engine/core/Time.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(UserIcon);

void UserIcon::Describe(Fields& f) {
    hop.DescribeIn(f);
    f.Required("lean", lean);
    f("head", head);
    f("sidePosition", sidePosition);
    f("sideRotation", sideRotation);
    f("clearance", clearance);
}

UserIcon::Pose UserIcon::PoseOf(Side side) const {
    if (side == 0)
        return {};
    // With sidePosition {1, 0.5} and sideRotation 30, side -1 gives {-1, 0.5} and 30, and side 1
    // gives {1, 0.5} and -30.
    const auto s = static_cast<float>(side);
    // Leaning outwards, with the tip towards the button.
    return {.position = {s * sidePosition.x, sidePosition.y}, .rotation = -s * sideRotation};
}

Vec2 UserIcon::HeadOffset(Side side) const {
    const Pose pose = PoseOf(side);
    return pose.position + Rotated(head, pose.rotation);
}

void UserIcon::Take(Pose pose) {
    lean->SetLocalPosition(pose.position);
    lean->SetLocalRotation(pose.rotation);
}

void UserIcon::SetSide(Side side) {
    Take(PoseOf(side));
}

void UserIcon::JumpToPosition(Vec2 position, Side side, std::function<void()> onCompleted) {
    StartRoutine(Jump(position, side, std::move(onCompleted)));
}

Routine UserIcon::Jump(Vec2 position, Side side, std::function<void()> onCompleted) {
    constexpr float bend = 2;
    // The flight starts from a local position, so the world target has to be brought into the
    // parent's space too.
    const Vec2 target = Owner().Parent() ? Owner().Parent()->WorldToLocal().Point(position) : position;
    StartRoutine(Turn({lean->LocalPosition(), lean->LocalRotation()}, PoseOf(side)));
    co_await hop.Fly(Owner(), Owner().LocalPosition(), target, bend);
    if (onCompleted)
        onCompleted();
}

Routine UserIcon::Turn(Pose from, Pose to) {
    for (float elapsed = 0; elapsed < hop.duration; elapsed += Time::Delta()) {
        const float share = elapsed / hop.duration;
        Take({Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share)});
        co_await NextFrame();
    }
    // The loop ends before share reaches 1, so the exact end pose is set here. A zero duration
    // comes straight here, without the division.
    Take(to);
}

} // namespace Tessel::Framework::MatchGame::Map
