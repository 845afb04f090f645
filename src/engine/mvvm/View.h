#pragma once

#include "engine/core/Error.h"
#include "engine/mvvm/UIAnimation.h"
#include "engine/mvvm/ViewModelBase.h"

#include <array>

namespace engine {

class Button;
class Image;
class InputField;
class Sprite;
class Text;
class Toggle;

// A component that shows a view-model, its data context. It makes its bindings in `OnBind`; each pushes the current
// value at once, and all of them end when the view gets another data context or is destroyed.
class View : public Component {
public:
    const std::shared_ptr<ViewModelBase>& DataContext() const { return dataContext; }
    void SetDataContext(std::shared_ptr<ViewModelBase> value);
    // The data context as a `T`. Throws when it is none.
    template <class T>
    T& Model() const {
        if (T* model = dynamic_cast<T*>(dataContext.get()))
            return *model;
        throw Error("{} has no view-model of the kind it shows", Owner().Path());
    }

    Handle<UIAnimation> Animation(AnimationType type) const { return animations[static_cast<std::size_t>(type)]; }
    void SetAnimation(AnimationType type, Handle<UIAnimation> animation) {
        animations[static_cast<std::size_t>(type)] = animation;
    }

protected:
    // Called for every new data context.
    virtual void OnBind() {}
    // By default binds at once.
    virtual void OnDataContextChanged() { Rebind(); }
    void Rebind();
    // An owner for further subscriptions that are to end with the bindings.
    const Tracked* Bindings() const { return bindings.get(); }

    // Calls `apply` with the source's value, now and after every change.
    template <Observable Source, class Apply>
    void Bind(const Source& source, Apply apply) {
        std::function<void()> push;
        if constexpr (std::is_copy_constructible_v<Source> && !requires { source.added; })
            push = [source, apply] { apply(source.Get()); };
        else
            push = [&source, apply] { apply(source.Get()); };
        push();
        source.Observe(Bindings(), WhileAlive(this, push));
    }

    // The source is a text or a number.
    template <Observable Source>
    void BindText(Handle<Text> label, const Source& source) {
        Bind(source, [label](const auto& value) { ShowText(label, Format("{}", value)); });
    }
    template <Observable Source>
    void BindSprite(Handle<Image> image, const Source& source) {
        Bind(source, [image](const Sprite& sprite) { ShowSprite(image, sprite); });
    }
    // The target is an object, or a component whose object is meant.
    template <class Target, Observable Source>
    void BindActive(Handle<Target> target, const Source& source) {
        Bind(source, [object = Handle<Object>(ObjectOf(*target))](bool active) { object->SetActive(active); });
    }

    // Calls `add` with each item that is in the list or joins it, and its index; and `clear` when it is emptied.
    template <class T>
    void BindList(const ObservableList<T>& list, std::type_identity_t<std::function<void(int, const T&)>> add,
                  std::function<void()> clear = {}) {
        for (int index = 0; index < list.Count(); ++index)
            add(index, list[index]);
        list.added.Subscribe(Bindings(), WhileAlive(this, std::move(add)));
        if (clear)
            list.cleared.Subscribe(Bindings(), WhileAlive(this, std::move(clear)));
    }

    void Bind(Handle<Button> button, const Command& command);
    // The command gets the toggle's new state.
    void Bind(Handle<Toggle> toggle, const CommandOf<bool>& command);
    // Both ways.
    void Bind(Handle<Toggle> toggle, Property<bool>& on);
    // Both ways; the property changes when editing ends.
    void Bind(Handle<InputField> field, Property<std::string>& text);
    void Bind(InteractionRequest& request, std::function<void()> handler);

private:
    static void ShowText(Handle<Text> label, std::string text);
    static void ShowSprite(Handle<Image> image, const Sprite& sprite);
    static Object& ObjectOf(Object& object) { return object; }
    static Object& ObjectOf(Component& component) { return component.Owner(); }

    std::shared_ptr<ViewModelBase> dataContext;
    std::unique_ptr<Tracked> bindings = std::make_unique<Tracked>();
    std::array<Handle<UIAnimation>, 4> animations;
};

} // namespace engine
