#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Tessel::Framework::MatchGame {

struct StorePackageRow;

enum class BankItemAnimationType { None, Show, Hide, Move };

// One entry of the coin shop's list. It pops in, glides to a new place or leaves, as the shop tells it.
class BankItem : public engine::Component {
public:
    virtual float Height() const = 0;
    // The package that it sells; null for the video entry and the banner.
    virtual const StorePackageRow* ItemData() const { return nullptr; }

    bool IsHide() const { return isHide; }
    BankItemAnimationType AnimationType() const { return animationType; }
    // Whether some of it is on the screen.
    bool IsOnScreen() const;

    // Gives it its place in the list: a hidden entry will appear there, a shown one will glide there.
    void SetState(engine::Vec2 target);
    // The delay is for appearing only.
    void StartAnimation(float delay);
    void MoveUp(float distance);
    virtual void Show();
    void Hide(bool ingoreAnimation);
    void ResetView() { Hide(true); }

    // "animator", whose "Hide" state must end with the event AfterHide.
    void Describe(engine::Fields& fields) override;
    void Answer(engine::Message& message) override;

protected:
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    void OnDestroy() override { startAnimationCor.Stop(); }

private:
    void AfterHide() { Hide(true); }
    engine::Routine Appear(float delay);
    engine::Routine Glide();

    bool isHide = true;
    engine::Vec2 position{0, 0};
    BankItemAnimationType animationType = BankItemAnimationType::None;
    engine::Handle<engine::Animator> animator;
    engine::RoutineHandle startAnimationCor;
};

} // namespace Tessel::Framework::MatchGame
