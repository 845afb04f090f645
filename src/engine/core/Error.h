#pragma once

#include "engine/core/Format.h"

#include <stdexcept>

namespace engine {

// What the engine and the game throw. The frame loop logs whatever escapes a callback and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

} // namespace engine
