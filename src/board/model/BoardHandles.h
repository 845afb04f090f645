#pragma once

#include "engine/core/Handle.h"

#include <vector>

// Short names for the handles that the whole board passes around. An empty handle means "none".
namespace engine {
class Object;
}

namespace EliminateModule {

class EliminateGrid;
class EliminateItem;
class EliminateManager;

using GridHandle = engine::Handle<EliminateGrid>;
using ItemHandle = engine::Handle<EliminateItem>;
using ManagerHandle = engine::Handle<EliminateManager>;
using ObjectHandle = engine::Handle<engine::Object>;

using GridList = std::vector<GridHandle>;
using ItemList = std::vector<ItemHandle>;

} // namespace EliminateModule
