#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

// A node of the scene: a name, a place, children and components. The scene owns it; everyone else holds a `Handle`.
//
// Every object is also a rectangle, laid out in its parent's. With the defaults (no size, anchored in the middle) it
// is a plain point, and its anchored position is its local position.
class Object final : public Tracked {
public:
    static Handle<Object> Create(std::string name, Handle<Object> parent = nullptr);
    // The first active object of that name anywhere in the scene.
    static Handle<Object> FindInScene(std::string_view name);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "Root/Child/This", for messages.
    std::string Path() const;

    // Cameras choose what they draw by layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerRecursively(int value);

    // Activation

    bool IsActiveSelf() const { return activeSelf; }
    // It and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // With its children, at the end of the frame or at once. Either is safe at any time, and twice: handles test
    // false from then on, but the memory stays until the frame has ended.
    void Destroy();
    void DestroyNow();

    // The tree

    Handle<Object> Parent() const { return parent; }
    // Becomes the last child; of the scene itself when there is no parent.
    void SetParent(Handle<Object> newParent, Keep keep = Keep::World);
    bool IsInside(const Object& ancestorOrSelf) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    Object& Child(int index) const;
    // A copy, so the tree may change while it is walked.
    std::vector<Handle<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // A child by path, "pivot/shadow", or the first descendant of a name; active or not. Empty when there is none.
    Handle<Object> Find(std::string_view path) const;
    Handle<Object> FindDescendant(std::string_view wanted) const;

    // The transform

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 value);
    float Rotation() const;
    void SetRotation(float degrees);
    // Its own scale times its ancestors'.
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    // The rectangle

    // Fractions of the parent's rectangle. Where they differ, the object stretches with its parent.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // The point of its own rectangle, as fractions, that is placed, turned and scaled about.
    void SetPivot(Vec2 value);
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    // What it adds to the span between its anchors: its whole size when they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value);
    // In its own space, where the pivot is the origin.
    Rect LocalRect() const;

    // Components. `T` may be a base class or an interface; a search that finds nothing gives an empty handle.

    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle = component.get();
        AddComponent(std::move(component));
        return handle;
    }

    template <class T>
    Handle<T> Get() const {
        for (const Slot& slot : components)
            if (T* found = dynamic_cast<T*>(slot.tracked))
                return {found, slot.tracked->Life()};
        return nullptr;
    }

    template <class T>
    Handle<T> GetOrAdd() {
        const Handle<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    // On itself or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // On itself or its descendants, depth first, active or not.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components[index].component; }

    // Hands a `Message` to each of its components. False when none answered.
    bool Send(std::string_view message, const Json& argument = {});

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    struct Slot {
        std::unique_ptr<Component> component;
        Tracked* tracked; // The same, usable where `Component` is incomplete.
    };

    explicit Object(std::string name);

    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        for (const Slot& slot : components)
            if (T* component = dynamic_cast<T*>(slot.tracked))
                found.emplace_back(component, slot.tracked->Life());
        for (const auto& child : children)
            child->Collect(found);
    }

    void AddComponent(std::unique_ptr<Component> component);
    Component& Adopt(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void UpdateActive();
    void MarkActive(std::vector<Handle<Component>>& affected);
    void RetireTree();
    Vec2 AnchorPoint() const;
    void Moved();

    std::string name;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<Slot> components;

    Vec2 anchoredPosition{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};
    mutable Affine localToWorld;
    mutable bool transformStale = true;

    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool ending = false;
};

} // namespace engine
