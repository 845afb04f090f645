// Restyles all active pictures or texts in and under an object. Nothing happens without an object.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame::MaterialUtils {

// An empty material gives the pictures their normal look back.
void SetImageMaterialInChildrens(engine::Handle<engine::Object> root, const engine::Material& material);
void SetTextColorInChildrens(engine::Handle<engine::Object> root, engine::Color color);

} // namespace Tessel::Framework::MatchGame::MaterialUtils
