#pragma once

#include "board/model/level/EliminateEnums.h"

#include <map>

namespace EliminateModule {

// The layer that holds each kind.
using ItemLayers = std::map<EliminateItemType, EliminateLayer>;

// From the item templates of the mounted content, so that the tools and the game can't disagree.
ItemLayers ReadItemLayers();
bool HasItemTemplate(EliminateItemType kind);

} // namespace EliminateModule
