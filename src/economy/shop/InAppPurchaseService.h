#pragma once

#include "economy/sdk/PurchaseDetails.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

class PresistentInt;
class SDKService;
class StorePackageData;
struct StorePackageRow;

// Sells the store packages: asks the SDK for a purchase and, when the store reports a success, counts it, grants its
// gift (twice for the player's first coin pack) and shows it.
class InAppPurchaseService : public engine::Tracked {
public:
    // The record is null when the store answered without one.
    using InAppPurchaseResultCallBack = engine::Event<const PurchaseDetails*>;

    static constexpr const char* PurchaseSccuess = "success";
    static constexpr const char* PurchaseFailed = "failed";

    InAppPurchaseService(SDKService& sdkService, const StorePackageData& storePackageData);

    void Buy(const std::string& commodityID);
    void OnBuyCompleted(const PurchaseDetails* details);
    // Raised for every answer, except a success that could not be granted.
    InAppPurchaseResultCallBack& OnBuyDone() { return onBuyDone; }

    bool HasDoubleForFirstPurchase() const;
    // How many times a purchase of the package made now would grant its gift.
    int RewardMultiple(const StorePackageRow& package) const;
    PresistentInt& GetPlayerPayTimesForGiftTypePO(int giftType) const;
    void ComputePlayerPayTimes(int giftType);
    void AddStoreItemBuyTimesForID(int id, int count);
    int GetStoreItemBuyTimesForID(int id) const;

    std::vector<const StorePackageRow*> GetStorePackageItemsForGiftType(int giftType) const;
    std::vector<const StorePackageRow*> GetAllStorePackageItems() const;
    const StorePackageRow* GetStorePackageItemForCommodityID(std::string_view commodityID) const;
    const StorePackageRow* GetStorePackageItemForID(int id) const;

private:
    bool Grant(const PurchaseDetails& details);

    SDKService& sdkService;
    const StorePackageData& storePackageData;
    InAppPurchaseResultCallBack onBuyDone;
};

} // namespace Tessel::Framework::MatchGame
