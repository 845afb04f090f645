#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class RenderTexture;

// An orthographic view of the scene, centred on its object. Screen points are pixels from the bottom left corner of
// the screen; viewport points run from 0 to 1.
class Camera : public Component {
public:
    static constexpr std::uint32_t Everything = ~std::uint32_t{0};

    // The enabled camera marked as the main one, or none.
    static Camera* Main();
    // The enabled cameras, lowest depth first.
    static std::vector<Camera*> All();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Half the height of the view, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    // Width over height.
    float Aspect() const;
    float Depth() const { return depth; }
    // Bit n is set when objects of layer n are seen.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t value) { cullingMask = value; }
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }
    // Without one, the camera paints over what is there.
    const std::optional<Color>& ClearColor() const { return clearColor; }
    void SetClearColor(std::optional<Color> value) { clearColor = value; }
    void SetMain(bool value) { main = value; }

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Affine WorldToScreen() const;

    // A camera with a target stays off the screen and paints only when `Render` is called.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { target = std::move(value); }
    // Paints what the camera sees into its target, then runs the image passes on its object.
    void Render();

private:
    float size = 9.6f;
    float depth = 0;
    bool main = false;
    std::uint32_t cullingMask = Everything;
    std::optional<Color> clearColor;
    std::shared_ptr<RenderTexture> target;
};

// A component that reworks each image that the camera on its object renders into a target.
class ImagePass : public Component {
public:
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

} // namespace engine
