#pragma once

#include "engine/mvvm/Window.h"

namespace engine {

// Stacks windows as the children of its object: the one shown last is in front, and hidden ones are at the back.
class WindowContainer : public Component {
public:
    // A new screen-filling container under the global window manager.
    static Handle<WindowContainer> Create(std::string name);

    // The first window of that class, shown or hidden, that was not asked to go.
    template <class T>
    Handle<T> Find() const {
        for (const Handle<Window>& window : windows)
            if (const Handle<T> found = window.As<T>(); found && !window->IsDismissed())
                return found;
        return nullptr;
    }
    // Back to front.
    std::vector<Handle<Window>> VisibleWindows() const;
    // The frontmost shown window: the active one.
    Handle<Window> Current() const { return current; }

private:
    friend class Window;

    void Add(Window& window);
    void Remove(Window& window);
    void BringToFront(Window& window);
    void UpdateCurrent();

    std::vector<Handle<Window>> windows;
    Handle<Window> current;
};

// The container on the canvas that holds all windows.
class GlobalWindowManager : public WindowContainer {
public:
    // The scene's own, or none.
    static Handle<GlobalWindowManager> FindInScene();
    // Throws when the scene has none.
    static Handle<GlobalWindowManager> Require();
};

} // namespace engine
