/*
 * Slides four layers sideways, changing x and leaving y alone. InitMap places them by the player's
 * level; after that, InputHelper feeds finger movement into SetMapPos, which multiplies it by each
 * layer's speed. The level layer alone is tested against the limits.
 */
#include "screens/map/parallax/MapInputManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "screens/map/parallax/PlatformInputController.h"
#include "shell/GameStart.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(MapInputManager);
ENGINE_COMPONENT(InputHelper);

namespace {

// One speed for each entry of groups, in the same order; an offset of 0.1 moves the layers by 0.7,
// 2, 2.5 and 1.5.
constexpr std::array<float, 4> LayerSpeeds{7, 20, 25, 15};
constexpr std::size_t LevelLayer = 2;

void SetX(Object& layer, float x) {
    layer.SetLocalPosition({x, layer.LocalPosition().y});
}

} // namespace

void MapInputManager::Describe(Fields& f) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        f.Required(Format("group{}", i + 1), groups[i]);
    f("group3X_Max", group3X_Max);
    f("group3X_Min", group3X_Min);
}

void MapInputManager::InitMap(int pointsNum) {
    if (pointsNum <= 0)
        return;
    const float perLevel = std::abs(group3X_Max - group3X_Min) / static_cast<float>(pointsNum);
    // With limits of 0 and -100 and 50 points, a level takes 2 units, so level 10 puts every layer
    // at -20.
    for (const auto& layer : groups)
        SetX(*layer, group3X_Max - perLevel * static_cast<float>(GameStart::Instance().CurPlayerLevel()));
}

void MapInputManager::SetMapPos(float xOffset) {
    const auto movedX = [&](std::size_t i) { return groups[i]->LocalPosition().x + xOffset * LayerSpeeds[i]; };
    // At a limit only the level layer is set, exactly to the edge, and the others stay where they
    // are. With a maximum of 0, a layer at -1 and an offset of 0.1 would reach 1.5, and stops at
    // 0.
    if (const float x = movedX(LevelLayer); x >= group3X_Max || x <= group3X_Min)
        return SetX(*groups[LevelLayer], x >= group3X_Max ? group3X_Max : group3X_Min);
    for (std::size_t i = 0; i < groups.size(); ++i)
        SetX(*groups[i], movedX(i));
}

void InputHelper::OnAttach() {
    // The manager is looked up at each movement, so it may be attached after this helper; without
    // one, the movement is dropped.
    const auto move = [object = Handle<Object>(Owner())](Vec2 movement) {
        if (const auto manager = object->Get<MapInputManager>())
            manager->SetMapPos(movement.x);
    };
    Owner().Add<TouchInputController>()->Init({.Move = move});
}

} // namespace Tessel::Framework::MatchGame
