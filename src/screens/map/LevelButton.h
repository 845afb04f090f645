// Shows one level on the map as locked, current or passed, with the stars that it was won with.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "screens/map/ILevelButton.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace Tessel::Framework::MatchGame::Map {

class LevelButton : public engine::Component, public ILevelButton {
public:
    void OnClick() override;
    engine::Vec2 Position() const override;
    void SetData(const LevelButtonInfo* data) override;
    int Level() const override;

    void Describe(engine::Fields& f) override;

private:
    void UpdateButtonState();
    void SetLook(const engine::Sprite& icon, engine::Color outline);

    engine::Handle<engine::WorldText> text;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::Object> startRoot; // the parent of the stars
    std::vector<engine::Handle<engine::Object>> stars;
    engine::Sprite normalIcon;
    engine::Sprite currentIcon;
    engine::Sprite hardIcon;
    engine::Sprite disableIcon;
    const LevelButtonInfo* levelInfo = nullptr;
};

} // namespace Tessel::Framework::MatchGame::Map
