#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace EliminateModule {

class EliminateGamingUI;
class EliminateManager;
class GamingBottle;
class GamingGirl;

// The scenery behind the board: a picture, the mascot and the bottle.
class EliminateBackground : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Initialized(EliminateManager& manager, EliminateGamingUI& gamingUI);
    void SetBackgroundRandom();
    void Hide();

    // Where the HUD's target and bonus panels belong.
    engine::Object& TargetTransform() const { return *targetTransform; }
    engine::Object& BounsTransform() const { return *bounsTransform; }

private:
    engine::Handle<engine::Object> targetTransform;
    engine::Handle<engine::Object> bounsTransform;
    engine::Handle<GamingGirl> gamingGirl;
    engine::Handle<GamingBottle> gamingBottle;
    engine::Handle<engine::SpriteRenderer> picBgRenderer;
    // By name, so that only the picture that is shown is loaded.
    std::vector<std::string> picBackgrounds;
    std::string gameExitParmeter;
    engine::Handle<engine::Animator> animator;
};

} // namespace EliminateModule
