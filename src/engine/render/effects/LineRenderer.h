#pragma once

#include "engine/render/effects/Ribbon.h"

#include <vector>

namespace engine {

// A ribbon through given points, which are world positions unless the template says otherwise.
class LineRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void OnAnimate(float dt) override;

    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count) { points.resize(count); }
    Vec2 GetPosition(int index) const { return points.at(index); }
    void SetPosition(int index, Vec2 position) { points.at(index) = position; }

protected:
    void Draw(Painter& painter) override;

private:
    std::vector<Vec2> points;
    bool worldSpace = true;
    float tileLength = 0;
    float scrolled = 0;
};

} // namespace engine
