#pragma once

#include "economy/inventory/KnapItemType.h"
#include "shell/config/ConfigureDataBase.h"

#include <string>

namespace Tessel::Framework::MatchGame {

struct ItemTypeRow {
    void Describe(engine::Fields& fields);
    int Key() const { return ID; }

    int ID = 0; // a KnapItemType
    // The name under which the count is stored.
    std::string TypeStr;
    // How the player knows the count, such as "coin count", for what the game tells of the save.
    std::string Name;
    int IconID = 0;
};

// The kinds of item, with where their counts are stored and how they look.
class ItemTypeData : public ConfigureDataBase<ItemTypeRow> {
public:
    static constexpr std::string_view Name = "ItemTypeData";

    using ConfigureDataBase::GetItem;
    const Item* GetItem(KnapItemType kind) const { return GetItem(static_cast<int>(kind)); }
};

} // namespace Tessel::Framework::MatchGame
