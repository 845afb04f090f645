// Restyles all active pictures or texts in and under an object. Nothing happens without an object.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame::MaterialUtils {

// The components that are active, or will be with `root`: windows are filled before they are shown.
template <class T>
std::vector<engine::Handle<T>> ActiveInChildren(engine::Handle<engine::Object> root) {
    if (!root)
        return {};
    auto found = root->GetAllInChildren<T>();
    std::erase_if(found, [&](const auto& component) {
        engine::Handle<engine::Object> object = component->Owner();
        while (object != root && object->IsActiveSelf())
            object = object->Parent();
        return object != root;
    });
    return found;
}

// An empty material gives the pictures their normal look back.
void SetImageMaterialInChildrens(engine::Handle<engine::Object> root, const engine::Material& material);
void SetTextColorInChildrens(engine::Handle<engine::Object> root, engine::Color color);

} // namespace Tessel::Framework::MatchGame::MaterialUtils
