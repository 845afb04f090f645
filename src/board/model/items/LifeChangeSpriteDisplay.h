#pragma once

#include "engine/render/SpriteRenderer.h"

namespace EliminateModule {

class ILifeChangeDisplay {
public:
    virtual ~ILifeChangeDisplay() = default;
    virtual void ChangeLifeDisplay(int lifeIndex) = 0;
};

// A display that animation clips switch to a life with the event "ChangeLifeDisplay".
class LifeChangeDisplayBase : public engine::Component, public ILifeChangeDisplay {
public:
    void Answer(engine::Message& message) override {
        message.On("ChangeLifeDisplay", this, &ILifeChangeDisplay::ChangeLifeDisplay);
    }
};

// Shows one sprite for each life; the nearest one for a life that has none.
class LifeChangeSpriteDisplay : public LifeChangeDisplayBase {
public:
    void Describe(engine::Fields& fields) override;
    void ChangeLifeDisplay(int lifeIndex) override;

private:
    std::vector<engine::Sprite> lifeSprites;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
};

} // namespace EliminateModule
