#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tessel::Framework::MatchGame {

// Sums and products of counts are worked out in 64 bits and stop at the ends of an int instead of wrapping around.
constexpr int ClampCount(std::int64_t count) {
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Tessel::Framework::MatchGame
