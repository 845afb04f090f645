#pragma once

#include "engine/mvvm/Property.h"

#include <cmath>

namespace Tessel::Framework::MatchGame {

// The prize wheel's angle in degrees. Whatever lies beyond a whole turn either way is folded back, its sign kept, so a
// spin may go on turning it for as long as it likes.
class DialAngle : public engine::Property<float> {
public:
    using Property::Property;

    void Set(float degrees) { Property::Set(std::abs(degrees) > FullTurn ? std::fmod(degrees, FullTurn) : degrees); }
    DialAngle& operator=(float degrees) {
        Set(degrees);
        return *this;
    }

private:
    static constexpr float FullTurn = 360;
};

} // namespace Tessel::Framework::MatchGame
