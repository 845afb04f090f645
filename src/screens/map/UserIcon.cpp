#include "screens/map/UserIcon.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(UserIcon);

void UserIcon::JumpToPosition(Vec2 position, std::function<void()> onCompleted) {
    StartRoutine(Jump(position, std::move(onCompleted)));
}

Routine UserIcon::Jump(Vec2 position, std::function<void()> onCompleted) {
    constexpr float bend = 2;
    const Vec2 target = Owner().Parent() ? Owner().Parent()->WorldToLocal().Point(position) : position;
    co_await hop.Fly(Owner(), Owner().LocalPosition(), target, bend);
    if (onCompleted)
        onCompleted();
}

} // namespace Tessel::Framework::MatchGame::Map
