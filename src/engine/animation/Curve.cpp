/*
 * Turns JSON into keys in order of time and works out the values between them. Parse settles the
 * time and easing of each key, and At mixes the two keys around a time. A key's easing shapes the
 * way to it from the key before, so the first key's easing has no effect. Curve and Gradient wrap
 * such keys as a number and a colour.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

std::optional<Easing> AsEasing(const Source& source) {
    return source.Value().IsString() ? Easing::Named(source.Value().AsString()) : std::nullopt;
}

Keyframes::Value ReadValue(const Source& source) {
    const Json& json = source.Value();
    if (json.IsBool() || json.IsNumber()) {
        const float number = json.IsBool() ? static_cast<float>(json.AsBool()) : source.As<float>();
        return {number, number, number, number};
    }
    if (json.Items().size() == 2) {
        const auto pair = source.As<Vec2>();
        return {pair.x, pair.y, 0, 0};
    }
    if (json.IsString() && !json.AsString().starts_with('#'))
        source.Fail(Format("\"{}\" is neither an easing nor a colour", json.AsString()));
    const auto color = source.As<Color>();
    return {color.r, color.g, color.b, color.a};
}

Keyframes::Key ReadKey(const Source& source, Easing usual, const Keyframes::ValueReader& read) {
    const std::vector<Source> parts = source.Items();
    if (parts.size() != 2 && parts.size() != 3)
        source.Fail("expected [time, value] or [time, value, easing]");
    const std::optional<Easing> easing = parts.size() == 3 ? AsEasing(parts[2]) : usual;
    if (!easing)
        parts[2].Fail("there is no such easing");
    return {parts[0].As<float>(), read(parts[1]), *easing};
}

} // namespace

Keyframes Keyframes::Parse(const Source& source, std::optional<float> span, const ValueReader& read) {
    if (!read)
        return Parse(source, span, ReadValue);
    // Five values over a span of 2 fall at 0, 0.5, 1, 1.5 and 2. A lone value falls at 0 and needs
    // no span.
    const auto spread = [&](std::size_t index, std::size_t count) {
        if (count > 1 && !span)
            source.Fail("values without times need the clip's length");
        return count > 1 ? *span * static_cast<float>(index) / static_cast<float>(count - 1) : 0;
    };
    // A bare easing name stands for the way from 0 to 1 over the span. It sits on the second key,
    // the one being approached.
    if (const auto easing = AsEasing(source))
        return Keyframes({{0, {}, {}}, {spread(1, 2), {1, 1, 1, 1}, *easing}});

    std::vector<Source> items = source.Value().IsArray() ? source.Items() : std::vector{source};
    // An easing name at the end of the list is no key; it serves the keys that name none
    // themselves.
    const std::optional<Easing> usual = items.empty() ? std::nullopt : AsEasing(items.back());
    if (usual)
        items.pop_back();
    if (items.empty())
        source.Fail("expected at least one key");

    std::vector<Key> keys;
    for (const Source& item : items) {
        const Easing easing = usual.value_or(Easing());
        // An array inside the list is a timed key, so [1, 2] means 2 at time 1, and a pair needs a
        // key around it, as in [1, [3, 4]].
        keys.push_back(item.Value().IsArray() ? ReadKey(item, easing, read)
                                              : Key{spread(keys.size(), items.size()), read(item), easing});
    }
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        source.Fail("the keys are not in order of time");
    return Keyframes(std::move(keys));
}

void Keyframes::MakeStepwise() {
    // "step" stays at 0 until the time of its key comes.
    for (Key& key : keys)
        key.easing = *Easing::Named("step");
}

// Level at both ends and wherever the values turn round, so that a spline keeps near its keys.
float Keyframes::Slope(std::size_t key, std::size_t place) const {
    if (key == 0 || key + 1 == keys.size())
        return 0;
    const Key &before = keys[key - 1], &after = keys[key + 1];
    const float value = keys[key].value[place];
    if ((value - before.value[place]) * (after.value[place] - value) <= 0)
        return 0;
    return (after.value[place] - before.value[place]) / (after.time - before.time);
}

Keyframes::Value Keyframes::At(float time) const {
    if (keys.empty())
        return {};
    std::size_t next = 0;
    // Stops at the first key later than `time`, so the span below is above 0 even where keys share
    // a time.
    while (next < keys.size() && keys[next].time <= time)
        ++next;
    if (next == 0 || next == keys.size())
        return (next == 0 ? keys.front() : keys.back()).value;

    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    const float share = to.easing.IsSmooth() ? t * t * (3 - 2 * t) : to.easing(t);
    Value value;
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * share;
        // Bends the mix into a cubic Hermite spline. With smooth keys of 0, 2 and 3 at times 0, 1
        // and 2, the middle slope is 1.5, and time 0.5 gives 1 + 0.25 * (0 - 0.5 * 1.5) = 0.8125.
        if (to.easing.IsSmooth())
            value[i] += span * t * (1 - t) * ((1 - t) * Slope(next - 1, i) - t * Slope(next, i));
    }
    return value;
}

// The points must come in order of time, as nothing here sorts or checks them.
Curve::Curve(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframes::Key> list;
    for (const auto& [time, value] : points)
        list.push_back({time, {value, 0, 0, 0}, {}});
    keys = Keyframes(std::move(list));
}

Curve Curve::FromJson(const Source& source) {
    Curve curve;
    curve.keys = Keyframes::Parse(source, 1);
    return curve;
}

Color Gradient::Evaluate(float time) const {
    // At gives zeros without keys, so an unset gradient needs its own answer.
    if (keys.IsEmpty())
        return {};
    const auto [r, g, b, a] = keys.At(time);
    return {r, g, b, a};
}

Gradient Gradient::FromJson(const Source& source) {
    Gradient gradient;
    gradient.keys = Keyframes::Parse(source, 1);
    return gradient;
}

} // namespace engine
