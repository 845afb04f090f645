/*
 * Shows, hides and collects the icon carried by a piece, telling the manager of each birth and
 * each collection so that they can be counted.
 */
#include "board/model/items/EliminateCollection.h"

#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/render/SpriteRenderer.h"

namespace EliminateModule {

ENGINE_COMPONENT(EliminateCollection);

void EliminateCollection::Describe(engine::Fields& fields) {
    fields.Required("icon", icon);
    fields("destroyEffectName", destroyEffectName);
}

// A blank name gets the default: an owner called "star" plays "star_destroy".
void EliminateCollection::OnAttach() {
    if (destroyEffectName.find_first_not_of(" \t") == std::string::npos)
        destroyEffectName = Owner().Name() + "_destroy";
}

void EliminateCollection::AttachTo(ItemHandle piece) {
    icon->SetSortingOrder(EliminateItem::GetSortingOrder() + 1);
    Owner().SetParent(piece->Owner(), engine::Keep::Local);
    Owner().SetLocalPosition({0, 0});
}

void EliminateCollection::Born() {
    Show(true);
    manager->OnOneCollectionBorn(this);
}

void EliminateCollection::Destroy() {
    if (!isActive)
        return;
    // Hiding first clears isActive, so a second call returns early and is not counted twice. Only
    // the renderer is disabled, so the icon's position can still be used for the effect.
    Hide();
    manager->OnOneCollectionDestroy(this);
    manager->Reactions().ShowBaseParticle(destroyEffectName, icon->Owner().Position());
}

void EliminateCollection::Show(bool isShown) {
    isActive = isShown;
    icon->SetEnabled(isShown);
}

} // namespace EliminateModule
