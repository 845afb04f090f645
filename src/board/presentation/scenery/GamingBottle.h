#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
} // namespace engine

namespace EliminateModule {

class EliminateGamingUI;

// The bottle beside the board, which fills with juice as the level's targets are collected.
class GamingBottle : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Initialized(EliminateGamingUI& gamingUI);

private:
    void OnTargetCountDownChanged(int left, int total);
    void OnFrame(float dt) override;

    // The animator's parameter that holds the collected fraction.
    std::string targetProcess;
    engine::Handle<engine::Animator> animator;
    float shownProcess = 0;
};

} // namespace EliminateModule
