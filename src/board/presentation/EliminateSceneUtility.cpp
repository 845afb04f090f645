/*
 * Places and sizes the board's view and renders its masks. Both masks go through RenderLayer,
 * which borrows a camera to draw a single object layer into a small texture and reads that back as
 * a sprite; the callers differ in size, layer and background.
 */
#include "board/presentation/EliminateSceneUtility.h"

#include "board/model/level/EliminateConst.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/presentation/effects/EliminateMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"

namespace EliminateModule::EliminateUtility {

using namespace engine;

namespace {

// Both masks are only ever stretched over the screen, so a few pixels will do.
constexpr float PAGE_MASK_PIXELS_PER_UNIT = 20;
constexpr float TUTORAL_MASK_SCALE = 0.3f;

// Sets the camera up, renders once by hand, then takes away its target and layers again, so that
// it sees no layer afterwards. shouldResetImage keeps the value given here until the next call
// sets it.
Sprite RenderLayer(Camera& camera, int layer, Vec2 pixels, bool asHoles) {
    const auto target = std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    camera.Owner().Get<EliminateMask>()->shouldResetImage = asHoles;
    camera.SetClearColor(asHoles ? std::optional(Color{0, 0, 0, 1}) : std::nullopt);
    camera.SetCullingMask(1u << layer);
    camera.SetTargetTexture(target);
    camera.Render();
    camera.SetTargetTexture(nullptr);
    camera.SetCullingMask(0);
    camera.SetClearColor(std::nullopt);
    return target->ReadBack();
}

} // namespace

Handle<Object> NewSceneObject(std::string name, Handle<Object> parent) {
    return Object::Create(std::move(name), parent);
}

Vec2 GetGridPosition(int h, int w) {
    // Rows run along y and columns along x: h = 2, w = 3 lies three cells right and two up.
    return Vec2(w, h) * EliminateConst::GRID_SIDE_SIZE;
}

float GetAdaptiveCameraSize(Vec2 screenSize) {
    using namespace EliminateConst;
    constexpr float referenceShape = static_cast<float>(SCREEN_HEIGHT) / SCREEN_WIDTH;
    // At a reference of 16:9, a 1080 by 2400 screen is 2.22 / 1.78 = 1.25 times as tall, so the
    // size grows by a quarter. Wider screens keep CAMERA_SIZE.
    return CAMERA_SIZE * std::max(1.0f, screenSize.y / screenSize.x / referenceShape);
}

Handle<Object> CreateGridsMask(Handle<Object> parent, Handle<Camera> maskCamera, std::string name) {
    const auto object = NewSceneObject(std::move(name), parent);
    // The texture has 20 pixels for each unit of half the view's height, so the scale needs the
    // factor 2. A camera size of 5 gives 100 pixels, which this stretches to the full 10 units.
    object->SetLocalScale(2 * Sprite::PixelsPerUnit / PAGE_MASK_PIXELS_PER_UNIT);
    const float height = std::trunc(maskCamera->OrthographicSize() * PAGE_MASK_PIXELS_PER_UNIT);
    const Vec2 pixels{height * maskCamera->Aspect(), height};
    object->Add<SpriteMask>()->SetSprite(RenderLayer(*maskCamera, BoardLayer::PageMask, pixels, false));
    return object;
}

Sprite CreateTutoralMask(Camera& maskCamera) {
    return RenderLayer(maskCamera, BoardLayer::TutoralMask, ScreenSize * TUTORAL_MASK_SCALE, true);
}

} // namespace EliminateModule::EliminateUtility
