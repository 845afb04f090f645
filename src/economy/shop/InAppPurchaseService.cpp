/*
 * Takes a purchase from the request to the granted gift. Buy only passes the product id on; the
 * answer comes back later through the SDK's callback to OnBuyCompleted, which grants a success and
 * then raises the event for listeners such as the shop. Purchase counts live in persistent
 * counters, whose keys are a prefix followed by a package id or a gift type. The same counters
 * decide purchase limits and the doubling of the first coin pack.
 */
#include "economy/shop/InAppPurchaseService.h"

#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "economy/shop/StorePackageData.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/prefs/PresistentKey.h"
#include "shell/prefs/PresistentService.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

PresistentInt& Counter(const std::string& key) {
    return GameStart::Instance().PresistentService().GetPresistentInt(key);
}

PresistentInt& PackageCounter(int id) {
    return Counter(PresistentKey::StoreItemBuyTimesForIDKey + std::to_string(id));
}

} // namespace

InAppPurchaseService::InAppPurchaseService(SDKService& sdkService, const StorePackageData& storePackageData)
    : sdkService(sdkService), storePackageData(storePackageData) {
    // WhileAlive binds the callback to this object's lifetime, as it captures this and the handler
    // belongs to the SDK service.
    sdkService.GetSDKMessageHandle().ItemBuyCallBack =
        WhileAlive(this, [this](const PurchaseDetails* details) { OnBuyCompleted(details); });
}

void InAppPurchaseService::Buy(const std::string& commodityID) {
    sdkService.BuyGood(commodityID);
}

void InAppPurchaseService::OnBuyCompleted(const PurchaseDetails* details) {
    // Grant runs only for a success and before the event, so listeners already see the new counts.
    // Null and failed answers go straight to them.
    if (!details || !details->Succeeded() || Grant(*details))
        onBuyDone.Raise(details);
}

bool InAppPurchaseService::Grant(const PurchaseDetails& details) {
    GameStart& game = GameStart::Instance();
    // Both lookups come before any counter changes, so an unknown product or a missing reward
    // leaves no trace in the counts.
    const StorePackageRow* package = GetStorePackageItemForCommodityID(details.SkuId);
    if (!package) {
        Log::Warning("【购买返回数据错误，没有匹配到改商品ID】");
        return false;
    }
    const RewardItemRow* reward = game.RewardItemData().GetItem(package->GiftConfigureId);
    if (!reward) {
        Log::Error("【商品购买回调成功，但是奖励配置表没找到奖励内容！！！！！】");
        return false;
    }

    // This has to be read before ComputePlayerPayTimes raises the count for the type. On the first
    // coin pack the count is 0 and the multiple 2; read afterwards, the count would be 1 and the
    // gift single.
    const int multiple = RewardMultiple(*package);
    AddStoreItemBuyTimesForID(package->ID, 1);
    ComputePlayerPayTimes(package->Type);
    sdkService.TrackEvent(package->AdjustID, true);
    game.KnapsackService().ReceiveRewardItem(
        *reward, {.EventPage = "shop", .ResSource = "shop_purchase", .PurchaseDetails = details}, multiple);
    // The reward is listed once for each time it was granted, so a doubled gift appears twice in
    // the window.
    game.OpenRewardGetCommonWindow(std::vector(multiple, reward), false);
    return true;
}

// Only coin packs count here: a player who has bought nothing but gift packs still gets the first
// coin pack doubled.
bool InAppPurchaseService::HasDoubleForFirstPurchase() const {
    return GetPlayerPayTimesForGiftTypePO(StorePackageRow::Coin).Get() == 0;
}

int InAppPurchaseService::RewardMultiple(const StorePackageRow& package) const {
    return package.Type == StorePackageRow::Coin && HasDoubleForFirstPurchase() ? 2 : 1;
}

PresistentInt& InAppPurchaseService::GetPlayerPayTimesForGiftTypePO(int giftType) const {
    return Counter(PresistentKey::PlayerPayTimesForGiftType + std::to_string(giftType));
}

// Raises two counts, one over all purchases and one for the gift type, and reports the first. Any
// purchase sets the VIP level to 1, and further ones leave it there.
void InAppPurchaseService::ComputePlayerPayTimes(int giftType) {
    PresistentInt& total = Counter(PresistentKey::PlayerPayTimes);
    total.Add(1);
    if (total.Get() > 0)
        Counter(PresistentKey::PlayerVipLevel).Set(1);
    GetPlayerPayTimesForGiftTypePO(giftType).Add(1);
    sdkService.TrackPlayerPay(total.Get());
}

void InAppPurchaseService::AddStoreItemBuyTimesForID(int id, int count) {
    PackageCounter(id).Add(count);
}

int InAppPurchaseService::GetStoreItemBuyTimesForID(int id) const {
    return PackageCounter(id).Get();
}

// The result keeps the table's order and points into the table, so it is valid only as long as the
// table is.
std::vector<const StorePackageRow*> InAppPurchaseService::GetStorePackageItemsForGiftType(int giftType) const {
    auto rows = GetAllStorePackageItems();
    std::erase_if(rows, [&](const StorePackageRow* row) { return row->Type != giftType; });
    return rows;
}

std::vector<const StorePackageRow*> InAppPurchaseService::GetAllStorePackageItems() const {
    std::vector<const StorePackageRow*> rows;
    for (const StorePackageRow& row : storePackageData)
        rows.push_back(&row);
    return rows;
}

// Searches the table from the start and returns the first match, or null if no row has the product
// id.
const StorePackageRow* InAppPurchaseService::GetStorePackageItemForCommodityID(std::string_view commodityID) const {
    for (const StorePackageRow& row : storePackageData)
        if (row.CommodityID == commodityID)
            return &row;
    return nullptr;
}

const StorePackageRow* InAppPurchaseService::GetStorePackageItemForID(int id) const {
    return storePackageData.GetItem(id);
}

} // namespace Tessel::Framework::MatchGame
