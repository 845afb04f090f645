/*
 * Gives one material or colour to each component that ActiveInChildren finds; its list is empty
 * for a null root, so the loops then have nothing to do.
 */
#include "shell/ui/MaterialUtils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tessel::Framework::MatchGame::MaterialUtils {

using namespace engine;

void SetImageMaterialInChildrens(Handle<Object> root, const Material& material) {
    for (const auto& image : ActiveInChildren<Image>(root))
        image->SetMaterial(material);
}

void SetTextColorInChildrens(Handle<Object> root, Color color) {
    for (const auto& text : ActiveInChildren<Text>(root))
        text->SetColor(color);
}

} // namespace Tessel::Framework::MatchGame::MaterialUtils
