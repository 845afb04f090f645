#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Drawable;
} // namespace engine

namespace EliminateModule {

// Scrolls the picture of the sprite, line or image on its object. The speeds are per frame.
class UVMove : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    bool Run = true;

private:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

    bool horizontal = true;
    float horizontalSpeed = 0.01f;
    bool vertical = true;
    float verticalSpeed = 0.01f;
    engine::Handle<engine::Drawable> render;
};

} // namespace EliminateModule
