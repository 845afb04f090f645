#pragma once

#include "board/model/level/EliminateItemType.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What the symbols and keys of a source stand for. The tables are walked in the order in which they are listed.
namespace EliminateModule::LevelConversion::SourceCodes {

using Kinds = std::vector<EliminateItemType>;

struct KeyedKinds {
    std::string_view key;
    Kinds kinds;
};

// A cell of the "symbol" drawing, exactly as it is written.
std::optional<EliminateItemType> SymbolKind(std::string_view symbol);
// A cell of the "jelly_bear" drawing, in upper case.
std::optional<EliminateItemType> LetterKind(std::string_view symbol);

// What spawners can drop. A family that comes in colours lists all six; a reserved key lists nothing.
std::span<const KeyedKinds> RadioTable();
const Kinds& RadioKinds(std::string_view key);
// The kinds of a tool number.
const Kinds& ToolKinds(std::string_view tool);
// Whether eggs and lucky boxes can hold it.
bool IsEggKey(std::string_view radioKey);

// The first kind is the target's. A key that ends in "_auto" lists the kinds that are counted on the board.
std::span<const KeyedKinds> TargetTable();

// Whether a cover may not share a cell with an item.
bool Rejects(EliminateItemType cover, EliminateItemType item);
bool NeedsPieceBelow(EliminateItemType cover);

} // namespace EliminateModule::LevelConversion::SourceCodes
