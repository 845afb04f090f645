#pragma once

#include "engine/core/Event.h"

#include <vector>

namespace engine {

// A list that tells when it grows or is emptied.
template <class T>
class ObservableList {
public:
    const std::vector<T>& Get() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }
    // Throws when there is no such item.
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Add(T item) {
        items.push_back(item);
        added.Raise(Count() - 1, item);
    }
    void Clear() {
        const std::vector<T> leaving = std::exchange(items, {});
        cleared.Raise();
    }

    // Calls back after every change, for as long as the owner lives.
    void Observe(const Tracked* owner, const std::function<void()>& callback) const {
        added.Subscribe(owner, [callback](int, const T&) { callback(); });
        cleared.Subscribe(owner, callback);
    }

    mutable Event<int, const T&> added;
    mutable Event<> cleared;

private:
    std::vector<T> items;
};

} // namespace engine
