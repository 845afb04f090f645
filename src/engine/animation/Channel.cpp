/*
 * Treats a property as four floats, whether it sits behind an object's getter and setter or in a
 * component's field. The constructor finds it once; the object's own properties win over those of
 * components. `object` and `field` are raw pointers, so `holder` must be tested before they are
 * used. Settle has to come before relative moves and Restore, and BeginFade before a weight below
 * 1, as these read the values stored there.
 */
#include "engine/animation/Channel.h"

#include "engine/scene/Component.h"

namespace engine {

// A pair of numbers on an object, or one axis of it.
struct Channel::ObjectProperty {
    static constexpr int Both = -1;

    std::string_view name;
    Vec2 (*get)(const Object&);
    void (*set)(Object&, Vec2);
    int axis = Both;
    // The keys are counted from the value at rest.
    bool relative = false;
};

namespace {

using Property = Channel::ObjectProperty;

constexpr auto Position = [](const Object& o) { return o.LocalPosition(); };
constexpr auto SetPosition = [](Object& o, Vec2 v) { o.SetLocalPosition(v); };
constexpr auto Anchored = [](const Object& o) { return o.AnchoredPosition(); };
constexpr auto SetAnchored = [](Object& o, Vec2 v) { o.SetAnchoredPosition(v); };
constexpr auto Scale = [](const Object& o) { return o.LocalScale(); };
constexpr auto SetScale = [](Object& o, Vec2 v) { o.SetLocalScale(v); };

// Properties with a single number use only x. "active" becomes 0 or 1, so in a fade from inactive
// to active the object appears when the weight reaches one half.
constexpr Property ObjectProperties[] = {
    {"position", Position, SetPosition},
    {"x", Position, SetPosition, 0},
    {"y", Position, SetPosition, 1},
    {"move", Anchored, SetAnchored, Property::Both, true},
    {"moveX", Anchored, SetAnchored, 0, true},
    {"moveY", Anchored, SetAnchored, 1, true},
    {"scale", Scale, SetScale},
    {"scaleX", Scale, SetScale, 0},
    {"scaleY", Scale, SetScale, 1},
    {"size", [](const Object& o) { return o.SizeDelta(); }, [](Object& o, Vec2 v) { o.SetSizeDelta(v); }},
    {"rotation", [](const Object& o) { return Vec2(o.LocalRotation()); },
     [](Object& o, Vec2 v) { o.SetLocalRotation(v.x); }},
    {"active", [](const Object& o) { return Vec2(o.IsActiveSelf()); },
     [](Object& o, Vec2 v) { o.SetActive(v.x >= 0.5f); }},
};

} // namespace

Channel::Channel(Object& root, std::string_view path, std::string_view property) {
    object = path.empty() || path == "." ? &root : root.Find(path).Get();
    if (!object)
        return;
    if (const auto found = std::ranges::find(ObjectProperties, property, &Property::name);
        found != std::end(ObjectProperties)) {
        objectProperty = found;
        holder = object;
    }
    // The first component that knows the property gets it; later ones aren't asked.
    for (int i = 0; i < object->ComponentCount() && !holder; ++i) {
        if (auto* animatable = dynamic_cast<Animatable*>(&object->ComponentAt(i)))
            field = animatable->FindProperty(property);
        if (!std::holds_alternative<std::monostate>(field))
            holder = &object->ComponentAt(i);
    }
}

void Channel::Settle() {
    if (!holder)
        return;
    // A sprite doesn't fit into the four floats, so it is kept apart.
    rest = Get();
    if (const auto* sprite = std::get_if<Sprite*>(&field))
        restSprite = **sprite;
}

void Channel::BeginFade() {
    if (holder)
        fadeStart = Get();
}

void Channel::Move(Keyframes::Value value, float weight) {
    if (!holder)
        return;
    // Get puts a single axis first, so `rest[0]` suits either axis: for "moveY", a rest of 30 and
    // a key of 5 give 35.
    if (objectProperty && objectProperty->relative)
        value = {value[0] + rest[0], value[1] + rest[1], 0, 0};
    moved = true;
    Set(value, weight);
}

void Channel::Show(const Sprite& sprite) {
    if (auto* shown = std::get_if<Sprite*>(&field); shown && holder) {
        moved = true;
        **shown = sprite;
    }
}

void Channel::Restore(float weight) {
    if (!moved)
        return;
    // Must come before `moved` is set, because Show turns it on.
    Show(restSprite);
    // Stays on during a fade so that later steps carry on. At full weight it is off before the
    // write below, since deactivating an object can lead back here through the animator's Rewind,
    // and that call then returns at once.
    moved = weight < 1;
    if (holder)
        Set(rest, weight);
}

Keyframes::Value Channel::Get() const {
    if (objectProperty) {
        const Vec2 pair = objectProperty->get(*object);
        // For the pair (3, 7), "move" gives 3 and 7, while "moveY" gives 7 first. Both is -1,
        // hence the lower bound of 0.
        return {pair[std::max(objectProperty->axis, 0)], pair.y, 0, 0};
    }
    if (const auto* color = std::get_if<Color*>(&field))
        return {(*color)->r, (*color)->g, (*color)->b, (*color)->a};
    const auto* number = std::get_if<float*>(&field);
    return {number ? **number : 0, 0, 0, 0};
}

void Channel::Set(Keyframes::Value value, float weight) {
    // At full weight `fadeStart` isn't read, so it may be out of date.
    if (weight < 1)
        for (std::size_t i = 0; i < value.size(); ++i)
            value[i] = Lerp(fadeStart[i], value[i], weight);

    if (objectProperty) {
        Vec2 pair(value[0], value[1]);
        if (objectProperty->axis != Property::Both) {
            // Takes the present pair, so that the other axis keeps what code or another channel
            // gave it.
            pair = objectProperty->get(*object);
            pair[objectProperty->axis] = value[0];
        }
        objectProperty->set(*object, pair);
    } else if (auto* color = std::get_if<Color*>(&field)) {
        **color = {value[0], value[1], value[2], value[3]};
    } else if (auto* number = std::get_if<float*>(&field)) {
        **number = value[0];
    }
}

} // namespace engine
