#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace EliminateModule {

// The mask camera's image pass: it turns what the camera saw into holes in a dark sheet.
class EliminateMask : public engine::ImagePass {
public:
    void Describe(engine::Fields& f) override;
    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override;

    // When false, the image passes as the camera saw it.
    bool shouldResetImage = true;

private:
    void OnAttach() override;

    engine::Material maskMaterial{engine::Shader::Mask};
    engine::Color maskColor{0, 0, 0, 0.7f};
    float threshold = 0.5f;
};

} // namespace EliminateModule
