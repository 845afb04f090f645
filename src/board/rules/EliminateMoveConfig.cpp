/*
 * Keeps the registered config beside a default one in a global record, so Instance has an answer
 * even when no component is registered.
 */
#include "board/rules/EliminateMoveConfig.h"

#include "board/model/level/EliminateConst.h"
#include "engine/core/Global.h"

namespace EliminateModule {

using namespace engine;

namespace {

struct ConfigInForce {
    Handle<EliminateMoveConfig> registered;
    EliminateMoveConfig defaults;
};

} // namespace

const EliminateMoveConfig& EliminateMoveConfig::Instance() {
    const auto& configs = Global<ConfigInForce>();
    return configs.registered ? *configs.registered : configs.defaults;
}

void EliminateMoveConfig::SetInstance(Handle<EliminateMoveConfig> config) {
    Global<ConfigInForce>().registered = config;
}

Vec2 EliminateMoveConfig::TargetCorner(Vec2 start, Vec2 end) const {
    // From (0, 0) with the default scales and a cell of 1.28, a lower target gives the corner
    // (6.4, -2.56), any other (1.92, 3.84).
    const Vec2 cells = start.y > end.y ? Vec2(targetCornerWidthScale, -targetCornerHeightScale) : Vec2(1.5f, 3);
    return start + cells * EliminateConst::GRID_SIDE_SIZE;
}

} // namespace EliminateModule
