#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Camera;
class Drawable;
class Object;
class SpriteMask;
struct DrawList;

// What there is to paint at this moment, in painting order. Valid until the scene changes.
class Stage {
public:
    Stage();

    // Records the whole screen: the cameras without a target, then the overlays.
    void Paint(DrawList& list, float resolution) const;
    // Adds what one camera sees.
    void PaintView(DrawList& list, const Camera& camera, const Affine& worldToScreen, float resolution) const;

private:
    struct Entry;

    void Gather(const Object& object, bool inCanvas, std::vector<Entry>& entries);
    void Arrange(std::vector<Entry>& entries);

    std::vector<Drawable*> drawables;
    std::vector<const SpriteMask*> masks;
};

} // namespace engine
