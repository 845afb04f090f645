/*
 * Flies an item from one marker to another and tells its provider, its listeners and its starter
 * how far it has come. StartHintAnimation stores the callback and starts BezierMove as a routine;
 * every way out, including OnDisable, goes through Complete. A provider must be set first, or
 * nothing flies.
 */
#include "screens/home/ServiceHintEntity.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/IServiceHintProvider.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(ServiceHintEntity);

void ServiceHintEntity::Describe(Fields& f) {
    f.Required("originRect", originRect);
    f.Required("destinationRect", destinationRect);
    f.Required("flyItemRect", flyItemRect);
    f("flyItemAnimator", flyItemAnimator);
    f("imgIcon", imgIcon);
    f.Required("countText", countText);
    f.Required("endEffect", endEffect);
    flight.DescribeIn(f);
}

void ServiceHintEntity::OnAttach() {
    if (!flyItemAnimator)
        flyItemAnimator = flyItemRect->Get<Animator>();
    flyItemRect->SetActive(false);
}

// Entries are rebuilt when a task changes, which can happen in mid-flight; the home screen must not wait for ever.
void ServiceHintEntity::OnDisable() {
    flying.Stop();
    flyItemRect->SetActive(false);
    Complete();
}

void ServiceHintEntity::SetIcon(Sprite sprite) {
    if (imgIcon)
        imgIcon->SetOverrideSprite(std::move(sprite));
}

void ServiceHintEntity::SetCountText(int count) {
    countText->Owner().SetActive(count > 0);
    countText->SetText(Format("+{}", count));
}

void ServiceHintEntity::StartHintAnimation(std::function<void()> onComplete) {
    // A call during a flight ends at once with its own callback; the running flight keeps the
    // first one.
    if (!provider || !IsRunning() || flying) {
        if (onComplete)
            onComplete();
        return;
    }
    onFlightComplete = std::move(onComplete);
    SetCountText(provider->HintCount());
    flying = StartRoutine(BezierMove());
    if (!flying)
        Complete();
}

Routine ServiceHintEntity::BezierMove() {
    constexpr float bend = 200;
    flyItemRect->SetActive(true);
    PlayShowAnimation();
    OnHintEntityBegin.Raise(*this);
    provider->OnHintBegin();

    const Vec2 start = PlaceOf(*originRect);
    flyItemRect->SetLocalPosition(start);
    flyItemRect->SetLocalScale(1);
    co_await Seconds(1.01f);
    co_await flight.Fly(flyItemRect, start, PlaceOf(*destinationRect), bend);

    // The provider hears of the end before the listeners do, so they read its state after that.
    provider->OnHintEnd();
    OnHintEntityEnd.Raise(*this);
    flyItemRect->SetActive(false);
    endEffect->SetActive(true);
    co_await Seconds(0.5f);
    Complete();
}

void ServiceHintEntity::PlayShowAnimation() {
    if (flyItemAnimator)
        flyItemAnimator->SetTrigger(AnimationTriggerShow);
}

// Markers may have other parents, so their world position is converted to the space in which the
// item's local position is set.
Vec2 ServiceHintEntity::PlaceOf(const Object& marker) const {
    return flyItemRect->Parent()->WorldToLocal().Point(marker.Position());
}

// The callback is taken out before it runs, so a later OnDisable finds none and can't run it
// again.
void ServiceHintEntity::Complete() {
    endEffect->SetActive(false);
    if (const auto onComplete = std::exchange(onFlightComplete, nullptr))
        onComplete();
}

} // namespace Tessel::Framework::MatchGame
