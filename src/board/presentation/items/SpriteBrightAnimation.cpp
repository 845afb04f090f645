/*
 * Lights a sprite by swapping its material and raising its sorting order, and undoes both later.
 * The static Initialize has to run before the first SetBright(), which takes the shared material
 * as it finds it. SetBright(float) writes to that material, so it changes every lit sprite at
 * once.
 */
#include "board/presentation/items/SpriteBrightAnimation.h"

#include "board/model/level/EliminateConst.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(SpriteBrightAnimation);

namespace {

struct Shared {
    Material material;
};

} // namespace

void SpriteBrightAnimation::Initialize() {
    if (Material& material = Global<Shared>().material; !material)
        material = Material::Load(Format("{}materials/SpriteBright.mat", EliminateConst::ASSET_ROOT));
}

void SpriteBrightAnimation::OnAttach() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
}

void SpriteBrightAnimation::SetBright() {
    // A second call must not save the lit state as the original: order 5 becomes 6, and saving
    // again would make 6 the order to return to.
    if (!spriteRenderer || std::exchange(isLit, true))
        return;
    originMat = spriteRenderer->SharedMaterial();
    originSortingOrder = spriteRenderer->SortingOrder();
    spriteRenderer->SetMaterial(Global<Shared>().material);
    spriteRenderer->SetSortingOrder(originSortingOrder + 1);
}

void SpriteBrightAnimation::SetUnBright() {
    if (!std::exchange(isLit, false) || !spriteRenderer)
        return;
    spriteRenderer->SetMaterial(originMat);
    spriteRenderer->SetSortingOrder(originSortingOrder);
}

void SpriteBrightAnimation::SetBright(float brightness) {
    // The shader's value is the light that it adds.
    if (IsEnabled() && spriteRenderer)
        Global<Shared>().material.SetFloat("_Bright", std::max(0.0f, brightness - 1));
}

} // namespace EliminateModule
