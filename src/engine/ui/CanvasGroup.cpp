/*
 * Answers whether an object may take input by asking the groups from it up to the root, and
 * exposes the fields for loading and animation.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInput(const Object& object) {
    const Handle<CanvasGroup> group = object.Get<CanvasGroup>();
    // One refusing group is enough; a group further up cannot allow input again.
    if (group && group->IsEnabled() && (!group->interactable || group->locked))
        return false;
    return !object.Parent() || AllowsInput(*object.Parent());
}

void CanvasGroup::Describe(Fields& fields) {
    fields("opacity", opacity);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

AnimatedProperty CanvasGroup::FindProperty(std::string_view name) {
    if (name == "opacity")
        return &opacity;
    return {};
}

} // namespace engine
