/*
 * Prepares a mask material once, then draws the camera's image through it on each pass.
 */
#include "board/presentation/effects/EliminateMask.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateMask);

void EliminateMask::Describe(Fields& f) {
    f("maskMaterial", maskMaterial);
    f("maskColor", maskColor);
    f("threshold", threshold);
    f("shouldResetImage", shouldResetImage);
}

void EliminateMask::OnAttach() {
    // The clone keeps the colour and threshold set below off the material that was assigned. Both
    // are written only here, so later changes to the fields do not reach the material.
    maskMaterial = maskMaterial.Clone();
    maskMaterial.SetColor(maskColor);
    maskMaterial.SetFloat("_Threshold", threshold);
}

void EliminateMask::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    Log::Debug("mask pass over {} x {} pixels", source.Width(), source.Height());
    destination.Blit(source, shouldResetImage ? maskMaterial : Material());
}

} // namespace EliminateModule
