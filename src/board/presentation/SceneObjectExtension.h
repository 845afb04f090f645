#pragma once

#include "engine/scene/Object.h"

#include <string_view>

namespace EliminateModule {

// The object layers of the board, by which its cameras choose what they see.
namespace BoardLayer {
inline constexpr int Default = 0;
inline constexpr int PageMask = 2; // the cell tiles: seen by the main camera, and rendered into the page's mask
inline constexpr int TutoralMask = 4;
inline constexpr int EUI = 8; // the HUD, the overlay, and whatever flies over them
} // namespace BoardLayer

namespace SceneObjectExtension {

// Inactive descendants too. The name is "Default" or "EUI"; any other throws.
void SetLayerWithChildren(engine::Object& object, std::string_view layerName);
void SetLayerWithChildren(engine::Object& object, int layer);

template <class T>
engine::Handle<T> GetOrAddComponent(engine::Object& object) {
    return object.GetOrAdd<T>();
}

} // namespace SceneObjectExtension

} // namespace EliminateModule
