#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
} // namespace engine

namespace EliminateModule {

// Keeps the parameter "skinID" of an animator at the chosen skin, and fires "reset" so that it picks the skin's state.
class EliminateAnimatorSkin : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    int SkinID() const { return skinID; }
    void SetSkinID(int value) { skinID = value; }

private:
    void OnEnable() override;
    void OnFrame(float dt) override;

    int skinID = 0;
    engine::Handle<engine::Animator> animator;
};

} // namespace EliminateModule
