#pragma once

#include <utility>

namespace engine {

namespace detail {
template <class T>
inline T* globalSlot = nullptr;
void AtGlobalsEnd(void (*destroy)());
} // namespace detail

// The application's one `T`, made on first use and destroyed when the application ends, newest first. This is where
// singletons live: unlike statics, they let one process start game after game, each from a clean slate.
template <class T>
T& Global() {
    if (!detail::globalSlot<T>) {
        detail::globalSlot<T> = new T();
        detail::AtGlobalsEnd([] { delete std::exchange(detail::globalSlot<T>, nullptr); });
    }
    return *detail::globalSlot<T>;
}

// Null when nobody has asked for it yet, or it is gone already; for destructors.
template <class T>
T* FindGlobal() {
    return detail::globalSlot<T>;
}

// Called by the application as its last act.
void DestroyGlobals();

} // namespace engine
