/*
 * Reads a row of the store table and words its price. The id, present price, type, gift and
 * product id are required; the other fields are optional and have defaults in the struct.
 */
#include "economy/shop/StorePackageData.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void StorePackageRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f("Icon", Icon);
    f("PriceOrgin", PriceOrgin);
    f.Required("PricePresent", PricePresent);
    f("Name", Name);
    f.Required("Type", Type);
    f("Index", Index);
    f.Required("GiftConfigureId", GiftConfigureId);
    f.Required("CommodityID", CommodityID);
    f("AdjustID", AdjustID);
    f("AdjustIDOpen", AdjustIDOpen);
    f("LabelText", LabelText);
    f("LabelIcon", LabelIcon);
    f("DisplayIndex", DisplayIndex);
    f("BuyTimesLimit", BuyTimesLimit);
}

// The dollar sign is fixed, whatever currency the store charges in.
std::string StorePackageRow::PriceText() const {
    return "$ " + FloatText(PricePresent);
}

} // namespace Tessel::Framework::MatchGame
