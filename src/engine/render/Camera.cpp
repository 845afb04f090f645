/*
 * Maps between world, viewport and screen points for an orthographic view, and records what a
 * camera with a target sees as that target's new content. Enabled cameras stand in one shared
 * list, in the order they were enabled, from which `Main` and `All` choose.
 */
#include "engine/render/Camera.h"

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/Device.h"

namespace engine {
namespace {

struct RunningCameras {
    std::vector<Camera*> all;
};

// A small target stands for the whole screen, so its pixels are made this many rows high at least.
constexpr int LeastRenderedHeight = 960;

} // namespace

Camera* Camera::Main() {
    const auto& cameras = Global<RunningCameras>().all;
    const auto found = std::ranges::find_if(cameras, &Camera::main);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Global<RunningCameras>().all;
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("size", size);
    fields("depth", depth);
    fields("main", main);
    fields("clearColor", clearColor);
    if (const auto layers = fields.Take("layers")) {
        // A given list replaces the mask: layers 0 and 5 make 1 | 32 = 33, and an empty list sees
        // nothing. Without the field the mask stays as it was.
        cullingMask = 0;
        for (const Source& item : layers->Items()) {
            const int layer = item.As<int>();
            if (layer < 0 || layer > 31)
                item.Fail("layers run from 0 to 31");
            cullingMask |= std::uint32_t{1} << layer;
        }
    }
}

void Camera::OnEnable() {
    Global<RunningCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    if (auto* cameras = FindGlobal<RunningCameras>())
        std::erase(cameras->all, this);
}

float Camera::Aspect() const {
    return target ? static_cast<float>(target->Width()) / static_cast<float>(target->Height())
                  : ScreenSize.x / ScreenSize.y;
}

Affine Camera::WorldToScreen() const {
    // Pixels per world unit. Without a target, a 1080 by 1920 screen and a size of 9.6 give a view
    // of 10.8 by 19.2 units, so both scales are 100.
    const Vec2 scale = ScreenSize / Vec2(2 * size * Aspect(), 2 * size);
    return {{scale.x, 0}, {0, scale.y}, ScreenSize / 2.f - Owner().Position() * scale};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreen().Point(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ViewportToWorldPoint(screen / ScreenSize);
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return WorldToScreenPoint(world) / ScreenSize;
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    // The inverse of `WorldToViewportPoint`: 0 to 1 becomes -1 to 1, then is scaled by half the
    // view's width and height.
    return Owner().Position() + (viewport * 2.f - 1.f) * Vec2(size * Aspect(), size);
}

void Camera::Render() {
    if (!target)
        throw Error("the camera {} has no target to render into", Owner().Path());
    // Rounded up to a whole factor: 256 rows give 1215 / 256 = 4, so 1024 are painted, while 960
    // rows or more give 1.
    const int zoom = (LeastRenderedHeight + target->Height() - 1) / target->Height();
    const int width = target->Width() * zoom, height = target->Height() * zoom;

    const auto list = std::make_shared<DrawList>();
    list->Clear(clearColor.value_or(Color{0, 0, 0, 0}));
    Stage().PaintView(*list, *this, WorldToScreen(), static_cast<float>(height) / ScreenSize.y);
    // The function shares the list and copies the sizes, so it needs neither the camera nor this
    // call to be still there when it runs.
    target->content = std::make_shared<Texture>([list, width, height](Detail) {
        Device* device = Device::Current();
        return device ? device->Rasterise(*list, width, height) : Bitmap();
    });

    // Passes run in component order, each given a copy of the target as its source and the target
    // itself to write to.
    for (int i = 0; i < Owner().ComponentCount(); ++i)
        if (auto* pass = dynamic_cast<ImagePass*>(&Owner().ComponentAt(i)); pass && pass->IsEnabled())
            pass->OnRenderImage(RenderTexture(*target), *target);
}

ENGINE_COMPONENT(Camera);

} // namespace engine
