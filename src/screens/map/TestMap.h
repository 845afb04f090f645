// For trying out a map's arrangement and the icon's hop on any level: `tessel --scene map`.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Tessel::Framework::MatchGame::Map {

class Map;

class TestMap : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnFirstFrame() override;
    void Flash();
    void Jump();

    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Button> jumpButton;
    engine::Handle<engine::Button> flashButton;
    engine::Handle<Map> map;
};

} // namespace Tessel::Framework::MatchGame::Map
