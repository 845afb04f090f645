/*
 * Describes the fields of a pack row for the table, and builds packs in code for counts that have
 * no row there.
 */
#include "economy/inventory/KnapsackItemData.h"

#include "economy/inventory/ItemTypeData.h"
#include "engine/core/Fields.h"
#include "shell/GameStart.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

KnapsackItemRow KnapsackItemRow::Of(KnapItemType kind, int count) {
    const ItemTypeRow* row = GameStart::Instance().ItemTypeData().GetItem(kind);
    // The id stays 0, and a kind without a row gets icon 0.
    return {.typeID = static_cast<int>(kind), .count = count, .icon = row ? row->IconID : 0};
}

void KnapsackItemRow::Describe(Fields& f) {
    f.Required("id", id);
    f.Required("typeID", typeID);
    f.Required("count", count);
    f("icon", icon);
}

} // namespace Tessel::Framework::MatchGame
