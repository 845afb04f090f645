/*
 * Finds easings by name and turns a share of the way from 0 to 1 into an eased one. Named joins a
 * form to a shape's ease-in function, and the call operator mirrors that function as the form
 * requires.
 */
#include "engine/animation/Easing.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

float BounceIn(float t) {
    struct Arc {
        float end, middle, floor;
    };
    static constexpr Arc Arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    // Runs the bounce backwards. For t = 0.5, x is 1.375, which is in the second arc, so the
    // result is 1 - (0.125 * 0.125 + 0.75) = 0.234375. As x is at most 2.75, the last arc, ending
    // at 3, catches the rest.
    const float x = Clamp01(1 - t) * 2.75f;
    const Arc& arc = *std::ranges::find_if(Arcs, [x](const Arc& candidate) { return x < candidate.end; });
    return 1 - ((x - arc.middle) * (x - arc.middle) + arc.floor);
}

// Each shape is given as it eases in; the other forms mirror it.
constexpr std::pair<std::string_view, float (*)(float)> Shapes[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); }},
    {"Bounce", BounceIn},
};

} // namespace

std::optional<Easing> Easing::Named(std::string_view name) {
    static constexpr std::pair<std::string_view, Form> Forms[] = {{"linear", Form::Linear}, {"smooth", Form::Smooth},
                                                                  {"step", Form::Step},     {"inOut", Form::InOut},
                                                                  {"in", Form::In},         {"out", Form::Out}};
    for (const auto& [prefix, form] : Forms) {
        if (!name.starts_with(prefix))
            continue;
        Easing easing;
        easing.form = form;
        // The forms declared before In take no shape, so this test depends on the order of the
        // enum.
        if (form < Form::In && name == prefix)
            return easing;
        for (const auto& [shape, easeIn] : Shapes) {
            easing.easeIn = easeIn;
            if (form >= Form::In && name.substr(prefix.size()) == shape)
                return easing;
        }
    }
    return std::nullopt;
}

float Easing::operator()(float share) const {
    // Both ends are exact in every form, which is also how a step gets to 1.
    if (share <= 0 || share >= 1)
        return Clamp01(share);
    switch (form) {
    case Form::Step: return 0;
    case Form::In: return easeIn(share);
    case Form::Out: return 1 - easeIn(1 - share);
    // With "inOutQuad", 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 0.875.
    case Form::InOut: return share < 0.5f ? easeIn(2 * share) / 2 : 1 - easeIn(2 - 2 * share) / 2;
    default: return share;
    }
}

} // namespace engine
