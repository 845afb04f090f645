#pragma once

#include "engine/mvvm/ProgressTask.h"
#include "engine/mvvm/WindowContainer.h"

namespace engine {

// Turns the name of a template into a view. A subclass says where templates come from.
class ViewLocator {
public:
    virtual ~ViewLocator() = default;

    // The component on a new, inactive copy of the template. Empty when there is no such template or component.
    template <class T>
    Handle<T> LoadView(const std::string& name) {
        return ViewOn<T>(Instantiate(name));
    }

    // Puts the window, hidden, into the container; into the global window manager when none is given.
    template <class T>
    Handle<T> LoadWindow(const std::string& name, Handle<WindowContainer> container = nullptr) {
        container = OrGlobal(container);
        const Handle<T> window = LoadView<T>(name);
        if (window)
            window->SetContainer(container);
        else
            OnWindowMissing(name);
        return window;
    }
    template <class T>
    ProgressTask<Handle<T>> LoadWindowAsync(const std::string& name, Handle<WindowContainer> container = nullptr) {
        container = OrGlobal(container);
        return ProgressTask<Handle<T>>::Start(&AwaitView<T>, InstantiateAsync(name), container);
    }

protected:
    // A new, inactive copy of the template, or none.
    virtual Handle<Object> Instantiate(const std::string& name) = 0;
    virtual ProgressTask<Handle<Object>> InstantiateAsync(const std::string& name) = 0;
    // For a locator that treats it as an error.
    virtual void OnWindowMissing(const std::string&) {}

private:
    static Handle<WindowContainer> OrGlobal(Handle<WindowContainer> container) {
        return container ? container : Handle<WindowContainer>(GlobalWindowManager::Require());
    }

    template <class T>
    static Handle<T> ViewOn(Handle<Object> copy) {
        const Handle<T> view = copy ? copy->Get<T>() : nullptr;
        if (copy && !view)
            copy->DestroyNow();
        return view;
    }

    template <class T>
    static Routine AwaitView(ProgressTask<Handle<T>> task, ProgressTask<Handle<Object>> load,
                             Handle<WindowContainer> container) {
        while (!load.IsDone()) {
            task.SetProgress(load.Progress());
            co_await NextFrame();
        }
        if (load.Failure()) {
            task.Fail(*load.Failure());
            co_return;
        }
        const Handle<T> view = ViewOn<T>(load.Result());
        if (const auto window = view.template As<Window>(); window && container)
            window->SetContainer(container);
        task.Succeed(view);
    }
};

} // namespace engine
