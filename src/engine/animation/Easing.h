#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A way of getting from 0 to 1, such as "outBack".
class Easing {
public:
    Easing() = default;
    static std::optional<Easing> Named(std::string_view name);

    float operator()(float share) const;
    // "smooth" asks for a spline through the neighbouring keys; on its own it is a straight line.
    bool IsSmooth() const { return form == Form::Smooth; }

private:
    enum class Form { Linear, Smooth, Step, In, Out, InOut };

    Form form = Form::Linear;
    float (*easeIn)(float) = nullptr;
};

} // namespace engine
