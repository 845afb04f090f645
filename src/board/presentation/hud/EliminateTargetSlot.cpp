/*
 * Shows one target's count at once and its icon when the manager delivers the template. Until then
 * the icon handle is empty, and Icon and Heart answer with an empty sprite and null.
 */
#include "board/presentation/hud/EliminateTargetSlot.h"

#include "board/play/EliminateManager.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateTargetSlot);

void EliminateTargetSlot::Describe(Fields& f) {
    f.Required("hook", hook);
    f.Required("showNumber", showNumber);
    f("showOK", showOK);
}

void EliminateTargetSlot::Show(const EliminateTargetData& target, EliminateManager& manager,
                               std::function<void()> onIcon) {
    Owner().SetActive(true);
    showNumber->SetText(std::to_string(target.Count));
    // WhileAlive ties the answer to this slot, which may be gone before the template arrives.
    manager.GetTargetInstance(target.targetType, WhileAlive(this, [this, onIcon](Template source) {
                                  if (!source)
                                      return;
                                  // Assigned before onIcon is told, because the HUD's callback
                                  // calls Heart, which searches the icon.
                                  icon = source.Instantiate(hook);
                                  Tell(onIcon);
                              }));
}

// At 0 the number gives way to the done mark, if the slot has one.
void EliminateTargetSlot::ShowCount(int count) {
    showNumber->SetText(std::to_string(count));
    showNumber->Owner().SetActive(count != 0);
    if (showOK)
        showOK->SetActive(count == 0);
}

Vec2 EliminateTargetSlot::IconPosition() const {
    return hook->Position();
}

Sprite EliminateTargetSlot::Icon() const {
    return icon ? IconOf(*icon) : Sprite();
}

ObjectHandle EliminateTargetSlot::Heart() const {
    return icon ? icon->Find("heart") : nullptr;
}

Sprite EliminateTargetSlot::IconOf(const Object& icon) {
    return icon.Find("show")->Get<Image>()->GetSprite();
}

} // namespace EliminateModule
