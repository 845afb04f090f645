#pragma once

// What all the source files of `EliminateReact` need. Nothing else includes this.
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateItemData.h"
#include "board/play/EliminateManager.h"
#include "board/rules/EliminateMoveConfig.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace EliminateModule {

inline const EliminateMoveConfig& Tuning() {
    return EliminateMoveConfig::Instance();
}

// Whether either piece of a combination stands on grass, which the reaction then spreads.
inline bool StartsOnGrass(const EliminateReactInfo& react) {
    return react.propItem->GetContainGrid()->ExistGrass() ||
           (react.mixItem && react.mixItem->GetContainGrid()->ExistGrass());
}

} // namespace EliminateModule
