// The materials that windows share.
#pragma once

#include "engine/render/Material.h"

namespace Tessel::Framework::MatchGame {

class MaterialService {
public:
    // Paints pictures without colour, for buttons that can't be pressed.
    const engine::Material& ImageGrayMat() {
        if (!imageGrayMat)
            imageGrayMat = engine::Material::FromShader("UI/ImageGray");
        return imageGrayMat;
    }

private:
    engine::Material imageGrayMat;
};

} // namespace Tessel::Framework::MatchGame
