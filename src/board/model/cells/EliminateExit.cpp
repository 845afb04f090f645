#include "board/model/cells/EliminateExit.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <limits>

namespace EliminateModule {

using namespace engine;

namespace {

// The arrow bobs to and fro along its direction by a little less than this.
constexpr float BOBBING_ROOM = 0.05f;

// How far the marker's pictures, and their bobbing, reach out past the edge of the screen that lies that way; below 0
// when they stay short of it.
float ReachPastScreen(const Object& marker, Vec2 outwards, const Camera& camera) {
    const float edge = glm::dot(camera.ScreenToWorldPoint(ScreenSize * (outwards + 1.0f) / 2.0f), outwards);
    float reach = -std::numeric_limits<float>::infinity();
    for (const auto& sprite : marker.GetAllInChildren<SpriteRenderer>()) {
        const Vec2 half = sprite->Size() / 2.0f;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
            reach = std::max(reach, glm::dot(sprite->Owner().LocalToWorld().Point(half * corner), outwards));
    }
    return reach + BOBBING_ROOM - edge;
}

} // namespace

void EliminateExit::InitialExit(EliminateGrid& grid, const EliminateExitData& data) {
    constexpr float markerDistance = 0.832f;
    outTypes = data.outTypes;
    exitGO = grid.Manager().GetInstance(EliminateConst::GRID_EXIT, false);
    const Vec2 outwards = UnitVector(data.direction);
    PlaceUnder(*exitGO, grid.Owner(), outwards * markerDistance, AngleFromDown(data.direction));
    // On a board as wide as the screen, the arrow on the outer side of an edge cell would be cut in half by the
    // screen's edge. That arrow alone comes in along its direction, as far as it must to be whole.
    if (const float past = ReachPastScreen(*exitGO, outwards, *grid.Manager().mainCamera); past > 0)
        exitGO->SetLocalPosition(exitGO->LocalPosition() - outwards * past);
}

engine::Vec2 EliminateExit::MarkerPosition() const {
    return exitGO->Position();
}

bool EliminateExit::Exit(const EliminateItem& item) const {
    return std::ranges::count(outTypes, item.GetItemType()) > 0;
}

} // namespace EliminateModule
