#pragma once

#include "engine/render/Drawable.h"

namespace engine {

// The root of a user interface, in which one unit is one pixel of the screen. It paints everything under it in tree
// order. With a camera it lies over that camera's view and no other camera sees it; without one it is an overlay on
// top of all cameras. A `world` canvas stays where it is put, like a sprite. A canvas inside another takes all this
// from the outer one, and with `ownSorting` has a place of its own in the painting order.
class Canvas : public Drawable {
public:
    // "camera", "world".
    void Describe(Fields& fields) override;

    // Null for an overlay. A world canvas without a camera of its own uses the main one.
    Camera* WorldCamera() const;
    void SetWorldCamera(Handle<Camera> value);

    // For points of the objects under this canvas.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The same for any object, by the canvas that it is under; by the main camera when there is none.
    static Vec2 ScreenToLocal(const Object& object, Vec2 screen);
    static Vec2 LocalToScreen(const Object& object, Vec2 local);
    // Where the middle of an object's rectangle is on the screen.
    static Vec2 ScreenCenterOf(const Object& object);

    // The frontmost object under this canvas that catches the pointer there. Inner canvases with their own sorting
    // answer for themselves.
    Handle<Object> HitTest(Vec2 screen) const;
    // Whether no outer canvas paints this one.
    bool SortsItself() const;

    bool IsSeenBy(const Camera& viewer) const override;
    bool IsOverlay() const override;
    bool PaintsDescendants() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    void OnLateFrame(float) override { FitToScreen(); }
    void FitToScreen();
    const Canvas& Outermost() const;

    Handle<Camera> camera;
    bool world = false;
};

} // namespace engine
