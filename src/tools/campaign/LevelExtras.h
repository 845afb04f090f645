#pragma once

#include "engine/core/Fields.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

namespace EliminateModule {

// Applies what a level's source can't say (see docs/levels.md) to the level in the editor: fall directions, wind,
// kinds without a symbol, spawners of their own, lessons of several steps. Takes the keys that it knows from `extras`.
void ApplyLevelExtras(engine::Fields& extras, EliminateLevelEditorLogicer& editor);

} // namespace EliminateModule
