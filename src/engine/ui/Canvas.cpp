/*
 * Paints a tree of interface objects, finds the object under a point, and converts points between
 * screen, world and object space. Painting goes down the tree through PaintTree and PaintContents,
 * which call each other, and HitContents walks the same tree backwards, so what is painted last is
 * hit first. Both leave out inner canvases that sort themselves or are not running. Camera and
 * world settings are read from the outermost canvas. A canvas is fitted to the screen and
 * registered with the event system when it is enabled, and fitted again in each late frame.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

namespace engine {
namespace {

// Gives null both when the object has no such component and when it has one that is not running,
// so callers need a single test.
template <class T>
T* Running(const Object& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsRunning() ? component : nullptr;
}

void PaintContents(const Object& object, Painter& painter);

void PaintTree(const Object& object, Painter& painter) {
    if (!object.IsActive())
        return;
    // An inner canvas with its own sorting is painted through its own Draw and would otherwise
    // appear twice. One that is not running hides everything under it.
    if (const Handle<Canvas> inner = object.Get<Canvas>(); inner && (inner->OwnSorting() || !inner->IsRunning()))
        return;
    PaintContents(object, painter);
}

// The painter's opacity is multiplied on the way down and put back at the end, so that siblings
// don't inherit it: 0.5 outside and a group of 0.5 paint at 0.25. The early return comes before
// anything was changed, so it has nothing to restore.
void PaintContents(const Object& object, Painter& painter) {
    const float outerOpacity = painter.Opacity();
    const auto* group = Running<CanvasGroup>(object);
    const float opacity = outerOpacity * (group ? Clamp01(group->Opacity()) : 1);
    if (opacity <= 0)
        return;
    painter.SetOpacity(opacity);

    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* drawable = dynamic_cast<Drawable*>(&object.ComponentAt(i));
        // A canvas paints its descendants, so this test also keeps the canvas whose contents are
        // being painted from being painted again from within itself.
        if (drawable && drawable->IsRunning() && !drawable->PaintsDescendants() && !drawable->OwnSorting())
            drawable->Paint(painter);
    }

    // The clip is pushed after the object's own drawables, so it cuts only the children. The
    // rectangle is in the object's space, which is why the transform is set first.
    const bool clips = Running<RectClip>(object);
    if (clips) {
        painter.SetTransform(object.LocalToWorld());
        painter.PushClip(object.LocalRect());
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        PaintTree(object.Child(i), painter);
    if (clips)
        painter.PopClip();
    painter.SetOpacity(outerOpacity);
}

bool Covers(const Object& object, Vec2 world) {
    const Vec2 scale = object.WorldScale();
    const Rect rect = object.LocalRect();
    // A scale of zero on either axis leaves no usable inverse transform, so it is ruled out before
    // the point is converted.
    return scale.x * scale.y != 0 && rect.Size().x > 0 && rect.Contains(object.WorldToLocal().Point(world));
}

// A handler catches the pointer by itself, even on an object without a graphic.
bool CatchesPointer(const Object& object) {
    const auto* graphic = Running<Graphic>(object);
    return (graphic && graphic->IsRaycastTarget()) || object.Get<ClickHandler>() || object.Get<DragHandler>();
}

// Children are tried from last to first, and before the object itself, because later ones are
// painted on top. Without a clip they can be hit outside their parent's rectangle. With a running
// clip, a point outside it skips them all, as nothing of them is visible there.
Handle<Object> HitContents(Object& object, Vec2 world) {
    if (const auto* group = Running<CanvasGroup>(object); group && !group->BlocksRaycasts())
        return nullptr;
    const bool covers = Covers(object, world);
    if (covers || !Running<RectClip>(object)) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            Object& child = object.Child(i);
            const Handle<Canvas> inner = child.Get<Canvas>();
            if (!child.IsActive() || (inner && (inner->OwnSorting() || !inner->IsRunning())))
                continue;
            if (const Handle<Object> hit = HitContents(child, world))
                return hit;
        }
    }
    return covers && CatchesPointer(object) ? Handle<Object>(object) : nullptr;
}

// The groups above an object, which an inner canvas that sorts itself must still obey.
std::vector<const CanvasGroup*> GroupsAbove(const Object& object) {
    // The object's own group is left out, because PaintContents and HitContents apply it when they
    // start there.
    std::vector<const CanvasGroup*> groups;
    for (Handle<Object> above = object.Parent(); above; above = above->Parent())
        if (const auto* group = Running<CanvasGroup>(*above))
            groups.push_back(group);
    return groups;
}

} // namespace

ENGINE_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("camera", camera);
    fields("world", world);
}

// The search begins at the parent, and each canvas found repeats it until there is none further
// out. A canvas with no other above it returns itself.
const Canvas& Canvas::Outermost() const {
    const Handle<Object> parent = Owner().Parent();
    const Handle<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

bool Canvas::SortsItself() const {
    return OwnSorting() || &Outermost() == this;
}

// Only the root's fields count here; a camera set on an inner canvas has no effect on the result.
Camera* Canvas::WorldCamera() const {
    const Canvas& root = Outermost();
    return root.world && !root.camera ? Camera::Main() : root.camera.Get();
}

void Canvas::SetWorldCamera(Handle<Camera> value) {
    camera = value;
    FitToScreen();
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Outermost();
    return !root.world && !root.camera;
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    const Canvas& root = Outermost();
    return root.world ? Drawable::IsSeenBy(viewer) : root.camera == &viewer;
}

// An overlay has no camera, and FitToScreen gives it one world unit per pixel, so its screen and
// world points are the same.
Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    const Camera* viewer = WorldCamera();
    return viewer ? viewer->ScreenToWorldPoint(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    const Camera* viewer = WorldCamera();
    return viewer ? viewer->WorldToScreenPoint(point) : point;
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 screen) {
    if (const Handle<Canvas> canvas = object.GetInParents<Canvas>())
        return object.WorldToLocal().Point(canvas->ScreenToWorld(screen));
    const Camera* main = Camera::Main();
    return object.WorldToLocal().Point(main ? main->ScreenToWorldPoint(screen) : screen);
}

Vec2 Canvas::LocalToScreen(const Object& object, Vec2 local) {
    const Vec2 point = object.LocalToWorld().Point(local);
    if (const Handle<Canvas> canvas = object.GetInParents<Canvas>())
        return canvas->WorldToScreen(point);
    const Camera* main = Camera::Main();
    return main ? main->WorldToScreenPoint(point) : point;
}

Vec2 Canvas::ScreenCenterOf(const Object& object) {
    return LocalToScreen(object, object.LocalRect().Center());
}

Handle<Object> Canvas::HitTest(Vec2 screen) const {
    // HitContents sees only the groups from this object downwards, so a group above that lets the
    // pointer through has to be checked here.
    if (!std::ranges::all_of(GroupsAbove(Owner()), &CanvasGroup::BlocksRaycasts))
        return nullptr;
    return HitContents(Owner(), ScreenToWorld(screen));
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    FitToScreen();
    Global<EventSystem>().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Global<EventSystem>().canvases, this);
}

void Canvas::Draw(Painter& painter) {
    const float outerOpacity = painter.Opacity();
    // Groups above the canvas are applied here because painting starts at its own object.
    // PaintTree goes straight to PaintContents for inner canvases without their own sorting, so
    // their outer groups are not counted twice.
    for (const CanvasGroup* group : GroupsAbove(Owner()))
        painter.SetOpacity(painter.Opacity() * Clamp01(group->Opacity()));
    PaintContents(Owner(), painter);
    painter.SetOpacity(outerOpacity);
}

// Inner canvases and world canvases keep their own size and place. For the others, the height that
// the camera sees is spread over the screen's pixels: an orthographic size of 5 on a screen 1000
// high gives 2 * 5 / 1000 = 0.01 units per pixel. Dividing by the parent's world scale cancels it,
// so under a parent of scale 2 the local scale is 0.005.
void Canvas::FitToScreen() {
    if (world || &Outermost() != this)
        return;
    Object& object = Owner();
    const Vec2 centre = camera ? camera->Owner().Position() : ScreenSize * 0.5f;
    const float unitsPerPixel = camera ? 2 * camera->OrthographicSize() / ScreenSize.y : 1;
    const Vec2 scale = Vec2(unitsPerPixel) / (object.Parent() ? object.Parent()->WorldScale() : Vec2(1));

    // Every change makes the whole tree work out its transforms again.
    if (object.Size() != ScreenSize)
        object.SetSize(ScreenSize);
    if (object.LocalScale() != scale)
        object.SetLocalScale(scale);
    // The position is compared with a tolerance of a hundredth of a pixel, so rounding alone does
    // not move the canvas every frame.
    if (Distance(object.Position(), centre) > unitsPerPixel / 100)
        object.SetPosition(centre);
}

} // namespace engine
