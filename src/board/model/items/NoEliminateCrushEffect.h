#pragma once

#include "board/presentation/items/EliminateCrushEffect.h"

namespace EliminateModule {

// The life display of an item whose picture has none: it shows nothing, and is never waited for.
class NoEliminateCrushEffect : public EliminateCrushEffect {};

} // namespace EliminateModule
