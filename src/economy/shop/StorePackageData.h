#pragma once

#include "shell/config/ConfigureDataBase.h"

#include <string>

namespace Tessel::Framework::MatchGame {

struct StorePackageRow {
    enum GiftType { StorePacket, OnSalePacket, Coin, NoAds };

    void Describe(engine::Fields& fields);
    int Key() const { return ID; }
    // "$ 0.99", "$ 5"
    std::string PriceText() const;

    int ID = 0;
    int Icon = 0;
    float PriceOrgin = 0; // before the discount
    float PricePresent = 0;
    int Name = 0; // a text id
    int Type = StorePacket;
    int Index = 0;
    int GiftConfigureId = 0;
    std::string CommodityID;  // the store's product id
    std::string AdjustID;     // the counter event of a purchase
    std::string AdjustIDOpen; // the counter event of showing the offer
    int LabelText = 0;
    int LabelIcon = -1;     // below 0: no tag
    int DisplayIndex = 0;   // the coin shop's page
    int BuyTimesLimit = -1; // below 0: no limit
};

// Everything that is sold for money.
class StorePackageData : public ConfigureDataBase<StorePackageRow> {
public:
    static constexpr std::string_view Name = "StorePackageData";
    using GiftType = StorePackageRow::GiftType;
};

} // namespace Tessel::Framework::MatchGame
