#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

class EliminateShowItem;
struct KnapsackItemRow;

// How the activities' views show item packs.
namespace RewardDisplay {

using Widgets = std::vector<engine::Handle<EliminateShowItem>>;
using Packs = std::vector<const KnapsackItemRow*>;

// A width below 0 leaves the picture its own size.
void ShowPack(EliminateShowItem& widget, const KnapsackItemRow& pack, float width);
// One pack to a widget; the widgets that are left over are hidden.
void ShowPacks(const Widgets& widgets, const Packs& packs, float width);
// The boosters of a rush level, where a count of one goes without saying.
void ShowBoosters(const Widgets& widgets, const Packs& packs);

} // namespace RewardDisplay

} // namespace Tessel::Framework::MatchGame
