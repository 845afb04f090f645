#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A box in its object's space by which the object can be picked in the world.
class BoxCollider : public Component {
public:
    // The running colliders that contain a world point, smallest first: a small thing on a large one is meant.
    static std::vector<Handle<BoxCollider>> AllAt(Vec2 world);
    // The first of those, or none.
    static Handle<BoxCollider> At(Vec2 world);

    // "size", "offset".
    void Describe(Fields& fields) override;

    void SetSize(Vec2 value) { size = value; }
    bool Contains(Vec2 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float WorldArea() const;

    Vec2 size{1, 1};
    Vec2 offset{0, 0};
};

} // namespace engine
