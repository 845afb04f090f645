#pragma once

#include "economy/inventory/KnapItemType.h"
#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

// An item pack: so many of one kind.
struct KnapsackItemRow {
    // A pack that is in no table, pictured like its kind.
    static KnapsackItemRow Of(KnapItemType kind, int count);
    void Describe(engine::Fields& fields);
    int Key() const { return id; }
    KnapItemType Kind() const { return static_cast<KnapItemType>(typeID); }

    int id = 0;
    int typeID = 0;
    int count = 0; // minutes for infinite lives
    int icon = 0;
};

// The packs that gifts and store packages are made of.
class KnapsackItemData : public ConfigureDataBase<KnapsackItemRow> {
public:
    static constexpr std::string_view Name = "KnapsackItemData";
};

} // namespace Tessel::Framework::MatchGame
