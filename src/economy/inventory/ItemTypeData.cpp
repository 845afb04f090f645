/*
 * Reads one row of the item type table, in which the name and icon may be left out.
 */
#include "economy/inventory/ItemTypeData.h"

#include "engine/core/Fields.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void ItemTypeRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f.Required("TypeStr", TypeStr);
    f("Name", Name);
    f("IconID", IconID);
}

} // namespace Tessel::Framework::MatchGame
