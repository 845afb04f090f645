#pragma once

#include "engine/scene/Component.h"

#include <chrono>

namespace EliminateModule {

// For developer scenes: writes the frames per second of real time into the text on its object.
class ShowFPS : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnFirstFrame() override { lastMeasurement = std::chrono::steady_clock::now(); }
    void OnFrame(float dt) override;

    float f_UpdateInterval = 0.5f;
    int frames = 0;
    std::chrono::steady_clock::time_point lastMeasurement;
};

} // namespace EliminateModule
