#pragma once

#include "engine/scene/Component.h"

namespace EliminateModule {

// Turns its object slowly, by a hundredth of `speed` degrees a frame.
class Light : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnFrame(float dt) override;

    float speed = 0;
};

} // namespace EliminateModule
