#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sorting.h"

namespace engine {

class Camera;
class Painter;

// A component that cameras paint while it is enabled and its object is active.
class Drawable : public Sorted {
public:
    void Describe(Fields& fields) override;

    // Paints with the object's transform and this drawable's material. A canvas calls it for drawables under it.
    void Paint(Painter& painter);

    const Material& SharedMaterial() const { return material; }
    void SetMaterial(Material value);
    // The material, made this drawable's own on the first call so that changes show nowhere else.
    Material& OwnMaterial();

    // By default, whether the camera's culling mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    // An overlay is painted after all cameras, with world positions taken as screen pixels.
    virtual bool IsOverlay() const { return false; }
    // True for a canvas: it paints the drawables under it itself, except those that have `OwnSorting`.
    virtual bool PaintsDescendants() const { return false; }
    bool OwnSorting() const { return ownSorting; }

protected:
    // Paints in the object's own coordinates.
    virtual void Draw(Painter& painter) = 0;

private:
    Material material;
    bool ownsMaterial = false;
    bool ownSorting = false;
};

} // namespace engine
