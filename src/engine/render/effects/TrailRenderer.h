#pragma once

#include "engine/render/effects/Ribbon.h"

#include <deque>

namespace engine {

// A ribbon from its object back along the way the object came during the last `time` seconds.
class TrailRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame(float dt) override;
    void OnDisable() override { Clear(); }

    void Clear() { marks.clear(); }
    int PositionCount() const { return static_cast<int>(marks.size()); }

protected:
    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    float time = 0.3f;
    // Newest first.
    std::deque<Mark> marks;
};

} // namespace engine
