// The tree, activation and lifetime. Placement is in ObjectTransform.cpp.
#include "engine/scene/Object.h"

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/scene/Scene.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

// A new object has no components to notify, so it simply copies its parent's active state. The
// parent must be set before `Siblings` is asked, which picks the list by it.
Handle<Object> Object::Create(std::string name, Handle<Object> parent) {
    std::unique_ptr<Object> object(new Object(std::move(name)));
    if (parent) {
        object->parent = parent.Get();
        object->active = parent->active;
        object->layer = parent->layer;
    }
    auto& siblings = object->Siblings();
    return siblings.emplace_back(std::move(object)).get();
}

// Searches level by level, so the match nearest to a root wins. An inactive object hides its whole
// subtree.
Handle<Object> Object::FindInScene(std::string_view name) {
    std::vector<Handle<Object>> queue = Global<Scene>().Roots();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Object& object = *queue[i];
        if (!object.active)
            continue;
        if (object.name == name)
            return queue[i];
        for (const auto& child : object.children)
            queue.emplace_back(child.get());
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayerRecursively(int value) {
    layer = value;
    for (const auto& child : children)
        child->SetLayerRecursively(value);
}

// Sets only the object's own wish; under an inactive parent it stays inactive until the parent is
// activated.
void Object::SetActive(bool value) {
    activeSelf = value;
    UpdateActive();
}

// The whole tree changes state before any component hears of it, so that callbacks see it consistent.
void Object::UpdateActive() {
    // Handles, because a callback may destroy components that are still waiting for their turn.
    std::vector<Handle<Component>> affected;
    MarkActive(affected);
    for (const auto& component : affected)
        if (component)
            component->UpdateRunning();
}

void Object::MarkActive(std::vector<Handle<Component>>& affected) {
    const bool shouldBeActive = activeSelf && (!parent || parent->active);
    // The state of the children depends on this one and their own wish, so an unchanged object
    // ends the descent.
    if (shouldBeActive == active)
        return;
    active = shouldBeActive;
    for (const Slot& slot : components) {
        // Done here because `UpdateRunning` leaves routines alone, and a disabled component may
        // have some too.
        if (!active)
            slot.component->StopAllRoutines();
        affected.emplace_back(slot.component.get());
    }
    for (const auto& child : children)
        child->MarkActive(affected);
}

void Object::Destroy() {
    Global<Scene>().doomedObjects.emplace_back(this);
}

// Ends the components while the tree is still whole, and only then retires and detaches it.
void Object::DestroyNow() {
    if (!IsAlive() || std::exchange(ending, true))
        return;
    // Callbacks may move components out of the tree, or add more.
    for (bool endedAny = true; endedAny;) {
        endedAny = false;
        for (const auto& component : GetAllInChildren<Component>()) {
            if (component && !component->ending && component->owner->IsInside(*this)) {
                component->End();
                endedAny = true;
            }
        }
    }
    if (!IsAlive()) // A callback destroyed an ancestor, which has taken it along.
        return;
    RetireTree();
    // `remains` keeps the memory for now, since the call may come from a component of this very
    // tree.
    Global<Scene>().remains.push_back(Detach());
}

// Marks the descendants as ending too, so that none of their components can start a routine any
// more.
void Object::RetireTree() {
    Retire();
    ending = true;
    active = false;
    for (const Slot& slot : components)
        slot.component->Retire();
    for (const auto& child : children)
        child->RetireTree();
}

// The list that owns this object. It follows `parent`, so whoever changes `parent` must move the
// object between the lists as well.
std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent ? parent->children : Global<Scene>().roots;
}

// The caller receives the only owner; dropping it frees the whole subtree. `parent` is cleared
// last because `Siblings` reads it.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetParent(Handle<Object> newParent, Keep keep) {
    if (!IsAlive())
        return;
    // Such a loop would cut the subtree off from the roots, with nobody outside owning it.
    if (newParent && newParent->IsInside(*this))
        throw Error("{} can't be put inside itself", Path());
    if (newParent == parent)
        return SetAsLastSibling();

    // Read before the move, as afterwards they would be worked out from the new parent.
    const Vec2 worldPosition = Position();
    const Vec2 worldScale = WorldScale();
    const float worldRotation = Rotation();

    std::unique_ptr<Object> self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    Moved();

    if (keep == Keep::World) {
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the parent's
        // scale is zero no local scale can restore it, so that axis keeps its own.
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
        for (const int axis : {0, 1})
            if (parentScale[axis] != 0)
                scale[axis] = worldScale[axis] / parentScale[axis];
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Comes last, so that callbacks find the object in its new place.
    UpdateActive();
}

bool Object::IsInside(const Object& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent && parent->IsInside(ancestorOrSelf));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Error("{} has no child {}", Path(), index);
    return *children[index];
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> handles;
    handles.reserve(children.size());
    for (const auto& child : children)
        handles.emplace_back(child.get());
    return handles;
}

// A linear search that relies on the object being in its list.
int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!IsAlive())
        return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end. In A B C D, moving B to 3 gives A C D B, and
    // moving D to 1 gives A D B C; the others keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// "panel/title" takes the first child named "panel" and searches only that one, even if a later
// "panel" has the title. Inactive objects are found too.
Handle<Object> Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children)
        if (child->name == first)
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

// Goes depth first: everything below one child is searched before the next child is looked at.
Handle<Object> Object::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted)
            return child.get();
        if (const auto found = child->FindDescendant(wanted))
            return found;
    }
    return nullptr;
}

// Only takes ownership. The caller must still call `Attach` and then `UpdateRunning`, or the
// component never runs.
Component& Object::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *component;
    adopted.owner = this;
    components.push_back({std::move(component), &adopted});
    return adopted;
}

void Object::AddComponent(std::unique_ptr<Component> component) {
    if (!IsAlive())
        throw Error("{} is destroyed and takes no components", name);
    Component& added = Adopt(std::move(component));
    added.Attach();
    // After `Attach`, since a component that isn't attached can't run. On an inactive object it
    // stays attached but idle.
    added.UpdateRunning();
}

bool Object::Send(std::string_view message, const Json& argument) {
    // Handles to the components of this moment: those that an answer destroys are skipped, and
    // those it adds don't get the message.
    std::vector<Handle<Component>> receivers;
    for (const Slot& slot : components)
        receivers.emplace_back(slot.component.get());
    Message call(message, argument);
    // An answer doesn't end the round; all receivers share one message, which counts as answered
    // once any of them recognised it.
    for (const auto& receiver : receivers)
        if (receiver)
            receiver->Answer(call);
    return call.WasAnswered();
}

} // namespace engine
