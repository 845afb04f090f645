/*
 * Moves an object and its descendants to another layer, given by number or by one of two known
 * names.
 */
#include "board/presentation/SceneObjectExtension.h"

#include "board/model/level/EliminateConst.h"
#include "engine/core/Error.h"

namespace EliminateModule::SceneObjectExtension {

void SetLayerWithChildren(engine::Object& object, std::string_view layerName) {
    if (layerName != EliminateConst::LAYER_EUI && layerName != "Default")
        throw engine::Error("there is no layer \"{}\"", layerName);
    // The check above leaves only two names, so anything but EUI is Default here.
    SetLayerWithChildren(object, layerName == EliminateConst::LAYER_EUI ? BoardLayer::EUI : BoardLayer::Default);
}

void SetLayerWithChildren(engine::Object& object, int layer) {
    object.SetLayerRecursively(layer);
}

} // namespace EliminateModule::SceneObjectExtension
