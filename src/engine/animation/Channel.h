#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/Curve.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <string_view>

namespace engine {

class Object;

// One property of one object, as an animator moves it. It remembers the value at rest, to go back to. Once the
// object is gone it does nothing.
class Channel {
public:
    // Tests false when there is no such object or property.
    Channel(Object& root, std::string_view path, std::string_view property);
    explicit operator bool() const { return static_cast<bool>(holder); }

    // Takes the present value as the one at rest.
    void Settle();
    // Takes the present value as the one that a cross-fade starts from.
    void BeginFade();
    // `weight` runs from 0 to 1 during a cross-fade.
    void Move(Keyframes::Value value, float weight);
    void Show(const Sprite& sprite);
    // Goes towards the value at rest, if it was moved.
    void Restore(float weight = 1);
    bool IsMoved() const { return moved; }

    struct ObjectProperty;

private:
    Keyframes::Value Get() const;
    void Set(Keyframes::Value value, float weight);

    // The object, or the component that `field` lies in.
    Handle<Tracked> holder;
    Object* object = nullptr;
    const ObjectProperty* objectProperty = nullptr;
    AnimatedProperty field;

    Keyframes::Value rest{};
    Keyframes::Value fadeStart{};
    Sprite restSprite;
    bool moved = false;
};

} // namespace engine
