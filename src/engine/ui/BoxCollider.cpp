/*
 * Keeps a list of the running colliders and searches it for those under a world point. OnEnable
 * and OnDisable keep the list in step, and the point queries scan all of it.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

struct RunningColliders {
    std::vector<BoxCollider*> all;
};

} // namespace

ENGINE_COMPONENT(BoxCollider);

std::vector<Handle<BoxCollider>> BoxCollider::AllAt(Vec2 world) {
    std::vector<Handle<BoxCollider>> hits;
    for (BoxCollider* collider : Global<RunningColliders>().all)
        if (collider->Contains(world))
            hits.emplace_back(collider);
    // The sort is stable, so colliders of equal area stay in the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, [](const Handle<BoxCollider>& hit) { return hit->WorldArea(); });
    return hits;
}

Handle<BoxCollider> BoxCollider::At(Vec2 world) {
    const auto hits = AllAt(world);
    return hits.empty() ? nullptr : hits.front();
}

void BoxCollider::Describe(Fields& fields) {
    fields("size", size);
    fields("offset", offset);
}

bool BoxCollider::Contains(Vec2 world) const {
    const Rect box{offset - size * 0.5f, offset + size * 0.5f};
    // The area test comes first because an object scaled to zero has no usable inverse transform.
    return WorldArea() > 0 && box.Contains(Owner().WorldToLocal().Point(world));
}

float BoxCollider::WorldArea() const {
    const Vec2 extent = size * Owner().WorldScale();
    // A mirrored object has a negative scale, hence the absolute value.
    return std::abs(extent.x * extent.y);
}

void BoxCollider::OnEnable() {
    Global<RunningColliders>().all.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Global<RunningColliders>().all, this);
}

} // namespace engine
