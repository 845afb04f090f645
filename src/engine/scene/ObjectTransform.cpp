// Where an object is: its transform and its rectangle.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

Vec2 Object::LocalPosition() const {
    return AnchorPoint() + anchoredPosition;
}
// Stores only the offset from the anchor, so the local position can shift when the parent is
// resized.
void Object::SetLocalPosition(Vec2 value) {
    SetAnchoredPosition(value - AnchorPoint());
}

void Object::SetLocalRotation(float degrees) {
    rotation = degrees;
    Moved();
}

void Object::SetLocalScale(Vec2 value) {
    scale = value;
    Moved();
}

void Object::SetPosition(Vec2 value) {
    if (!parent)
        return SetLocalPosition(value);
    // Subtracting first keeps a position exact under a parent that is only moved.
    const Affine& space = parent->LocalToWorld();
    SetLocalPosition(space.Inverse().Direction(value - space.origin));
}

// Adds the angles up to the root without wrapping: 30 under a parent at 350 gives 380.
float Object::Rotation() const {
    return rotation + (parent ? parent->Rotation() : 0);
}
void Object::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}
Vec2 Object::WorldScale() const {
    return parent ? scale * parent->WorldScale() : scale;
}

// Stale ancestors are refreshed on the way up. The reference is to the cache, whose contents
// change when a later call recomputes it.
const Affine& Object::LocalToWorld() const {
    if (transformStale) {
        const Affine local = Affine::From(LocalPosition(), rotation, scale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        transformStale = false;
    }
    return localToWorld;
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Moved();
}

void Object::SetPivot(Vec2 value) {
    pivot = value;
    Moved();
}

void Object::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Moved();
}

void Object::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Moved();
}

// With anchors 0 and 1 across a parent 800 wide, a size delta of -40 gives 760. An axis whose
// anchors coincide adds nothing.
Vec2 Object::Size() const {
    return parent && anchorMin != anchorMax ? sizeDelta + parent->Size() * (anchorMax - anchorMin) : sizeDelta;
}

void Object::SetSize(Vec2 value) {
    SetSizeDelta(parent && anchorMin != anchorMax ? value - parent->Size() * (anchorMax - anchorMin) : value);
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot * size, (Vec2(1) - pivot) * size};
}

// Measured from the parent's pivot, the origin of its space. Anchored at (0, 1) in a 200 by 100
// parent with a centred pivot, (-0.5, 0.5) times the size gives (-100, 50).
Vec2 Object::AnchorPoint() const {
    return parent ? (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size() : Vec2(0);
}

// A fresh transform needs its parent's, so below a stale one all are stale already.
void Object::Moved() {
    if (std::exchange(transformStale, true))
        return;
    // Their transforms contain this one, and their anchor points use this object's size and pivot.
    for (const auto& child : children)
        child->Moved();
}

} // namespace engine
