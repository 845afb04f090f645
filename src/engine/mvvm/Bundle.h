#pragma once

#include <any>
#include <map>
#include <string>

namespace engine {

// Named values that an opener hands to a window's creation.
class Bundle {
public:
    template <class T>
    Bundle& Put(const std::string& key, T value) {
        values[key] = std::move(value);
        return *this;
    }

    // Gives `otherwise` for a missing key, and throws for a value of another type.
    template <class T>
    T Get(const std::string& key, T otherwise = {}) const {
        const auto found = values.find(key);
        return found == values.end() ? otherwise : std::any_cast<T>(found->second);
    }

private:
    std::map<std::string, std::any> values;
};

} // namespace engine
