#include "activities/offer/OnSaleService.h"

#include "activities/common/ActivityTools.h"
#include "economy/progress/FunctionUnlockService.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Clock.h"
#include "shell/prefs/PresistentKey.h"
#include "shell/prefs/PresistentService.h"
#include "shell/time/TimeUtil.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

PresistentObject<DateTime>& CloseDate() {
    return Game().PresistentService().GetPresistentObject<DateTime>(PresistentKey::OnSaleCloseDateKey);
}

} // namespace

OnSaleService::OnSaleService() {
    InitializeStorePackageItems();
    UpdateOnSaleCloseDate();
}

void OnSaleService::InitializeStorePackageItems() {
    onSalePackageItems = Game().IAPService().GetStorePackageItemsForGiftType(StorePackageRow::OnSalePacket);
    std::ranges::stable_sort(onSalePackageItems, {}, &StorePackageRow::Index);
}

void OnSaleService::UpdateOnSaleCloseDate() {
    const DateTime closeDate = GetOnSaleCloseDate();
    const DateTime now = Clock::Now();
    if (closeDate < now && !TimeUtil::CheckTheSameDay(closeDate, now))
        SetOnSaleCloseDate(now.AddHours(Hours));
}

bool OnSaleService::IsOnSaleTime() const {
    return Clock::Now() < GetOnSaleCloseDate();
}

bool OnSaleService::IsFunctionOpening() const {
    return Game().FunctionUnlockService().FunctionUnlock(FunctionId, 0, Prefs().GetPlayerLevel() - 1);
}

// A sale never ends further off than its length from now: one that does opened under a clock that has since been put
// back, before a launch or while the game runs, and it ends that long from the time it is read. It is written back, so
// that the sale ends then and the next date opens a new one.
DateTime OnSaleService::GetOnSaleCloseDate() const {
    const DateTime stored = CloseDate().Get();
    const DateTime near = TimeUtil::NoFurtherThan(stored, Hours * 3600.0);
    if (near != stored)
        CloseDate().Set(near);
    return near;
}

void OnSaleService::SetOnSaleCloseDate(DateTime date) {
    CloseDate().Set(date);
}

int OnSaleService::GetPackageBuyTimes(int ID) const {
    return Game().IAPService().GetStoreItemBuyTimesForID(ID);
}

bool OnSaleService::CanBuyThisPackage(const StorePackageRow* package) const {
    return package && (package->BuyTimesLimit < 0 || GetPackageBuyTimes(package->ID) < package->BuyTimesLimit);
}

const StorePackageRow* OnSaleService::GetCurrentPackageItem() const {
    for (const StorePackageRow* package : onSalePackageItems)
        if (CanBuyThisPackage(package))
            return package;
    return nullptr;
}

bool OnSaleService::OnSaleFuncCheck() {
    onSalePackageItem = GetCurrentPackageItem();
    return IsOpening() && onSalePackageItem;
}

bool OnSaleService::TryOpenOnSaleWindow(const std::string& enterPoint, std::function<void()> onWindowHide) {
    if (!OnSaleFuncCheck())
        return false;
    OpenOnSaleWindow(enterPoint, std::move(onWindowHide));
    return true;
}

void OnSaleService::OpenOnSaleWindow(const std::string& enterPoint, std::function<void()> onWindowHide) {
    SDKServiceExtension::TrackShopEnter(Game().SDKService(), "home", "onsale");
    TrackEnter(enterPoint, Constant::ActivityId::OnSale);
    Game().OpenOnSaleWindow(onSalePackageItem, std::move(onWindowHide));
    Game().SetIsOnSaleAvailable(false);
}

} // namespace Tessel::Framework::MatchGame
