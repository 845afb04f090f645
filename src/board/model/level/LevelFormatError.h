#pragma once

#include <stdexcept>

namespace EliminateModule {

// Raised by the readers for a malformed level text, and by the writers for a record that could not be read back.
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace EliminateModule
