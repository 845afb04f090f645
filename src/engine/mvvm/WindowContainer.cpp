/*
 * Keeps a container's windows in a list whose last shown entry is the active one. `Window` calls
 * in when it joins, leaves, is shown or starts to hide, and `UpdateCurrent` then looks for the
 * active window afresh and plays the animations of a change. New containers are made under the
 * scene's global manager, and can't be made without one.
 */
#include "engine/mvvm/WindowContainer.h"

#include "engine/core/Global.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void PlayIfAny(const Handle<Window>& window, AnimationType type) {
    // A window that has begun to hide no longer counts as shown, so no passivation plays over its
    // exit animation.
    if (window && window->IsShown())
        if (const Handle<UIAnimation> animation = window->Animation(type); animation && animation->IsRunning())
            animation->Play();
}

} // namespace

ENGINE_COMPONENT(WindowContainer);
ENGINE_COMPONENT(GlobalWindowManager);

Handle<WindowContainer> WindowContainer::Create(std::string name) {
    Object& parent = GlobalWindowManager::Require()->Owner();
    const Handle<Object> object = Object::Create(std::move(name), parent);
    object->SetLayer(parent.Layer());
    object->SetAnchors({0, 0}, {1, 1});
    return object->Add<WindowContainer>();
}

std::vector<Handle<Window>> WindowContainer::VisibleWindows() const {
    std::vector<Handle<Window>> visible = windows;
    std::erase_if(visible, [](const Handle<Window>& window) { return !window || !window->IsVisible(); });
    return visible;
}

void WindowContainer::Add(Window& window) {
    windows.emplace_back(window);
    window.Owner().SetParent(Owner(), Keep::Local);
    window.Owner().SetSiblingIndex(0);
}

void WindowContainer::Remove(Window& window) {
    std::erase_if(windows, [&](const Handle<Window>& held) { return !held || held == &window; });
    UpdateCurrent();
}

void WindowContainer::BringToFront(Window& window) {
    std::erase(windows, &window);
    // A copy, without the window itself, because `Dismiss` may remove entries from `windows` while
    // the loop runs.
    const std::vector<Handle<Window>> covered = VisibleWindows();
    // Added before the popups go: when B is shown over popup A the list is A, B, so the `Hide` of
    // A already finds B in front and makes it current.
    windows.emplace_back(window);
    window.Owner().SetAsLastSibling();
    for (const Handle<Window>& other : covered)
        if (other && other->Type() == WindowType::Popup)
            other->Dismiss();
    UpdateCurrent();
}

void WindowContainer::UpdateCurrent() {
    Handle<Window> front;
    for (const Handle<Window>& window : windows)
        if (window && window->IsShown())
            front = window;
    if (front == current)
        return;
    PlayIfAny(std::exchange(current, front), AnimationType::PassivationAnimation);
    PlayIfAny(front, AnimationType::ActivationAnimation);
}

Handle<GlobalWindowManager> GlobalWindowManager::FindInScene() {
    for (const Handle<Object>& root : Global<Scene>().Roots())
        if (const auto manager = root->GetInChildren<GlobalWindowManager>())
            return manager;
    return nullptr;
}

Handle<GlobalWindowManager> GlobalWindowManager::Require() {
    if (const auto manager = FindInScene())
        return manager;
    throw Error("Can't find the GlobalWindowManager.");
}

} // namespace engine
