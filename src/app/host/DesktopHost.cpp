#include "app/host/DesktopHost.h"

#include "app/host/HostDialog.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/sdk/OrvelAdData.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/GameStart.h"
#include "shell/language/ViewModuleExtension.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

// Coin packs have no name of their own: they say how many coins will arrive, the first one's doubling included.
std::string ProductName(const StorePackageRow& package) {
    if (package.Type != StorePackageRow::Coin)
        return ViewModuleExtension::GetLocalText(package.Name);
    GameStart& game = GameStart::Instance();
    const RewardItemRow* gift = game.RewardItemData().GetItem(package.GiftConfigureId);
    const KnapsackItemRow* coins =
        gift && !gift->propIDs.empty() ? game.KnapsackItemData().GetItem(gift->propIDs.front()) : nullptr;
    return FormatText(ViewModuleExtension::GetLocalText(2046),
                      coins ? coins->count * game.IAPService().RewardMultiple(package) : 0);
}

} // namespace

HostValue DesktopHost::OnCall(const Call& call) {
    if (call.method.starts_with("Has"))
        return call.method == "HasVideo";
    Log::Debug("Host: {}", call.ToString());
    if (call.method == "ShowVideo")
        ShowVideo(call.Text(0));
    else if (call.method == "Pay")
        Pay(call.Text(0));
    else if (call.method == "ShowExit")
        ShowExit();
    return {};
}

void DesktopHost::ShowVideo(const std::string& page) {
    const auto report = [this, page](int event) { PostAdEvent(OrvelAdData::TYPE_VIDEO, page, event); };
    if (dialog)
        return report(OrvelAdData::EVENT_ON_AD_ERROR);
    dialog = HostDialog::Open("video", [report](bool watched) {
        if (watched)
            report(OrvelAdData::EVENT_ON_REWARDED);
        report(OrvelAdData::EVENT_ON_AD_CLOSED);
        report(OrvelAdData::EVENT_ON_AD_LOAD_SUCCEEDED); // the next one is ready at once
    });
    report(OrvelAdData::EVENT_ON_AD_SHOW);
}

void DesktopHost::Pay(const std::string& sku) {
    const StorePackageRow* package = GameStart::Instance().IAPService().GetStorePackageItemForCommodityID(sku);
    if (dialog || !package)
        return PostPurchase(sku, "", false);
    dialog = HostDialog::Open("purchase", [this, package](bool confirmed) {
        PostPurchase(package->CommodityID, FloatText(package->PricePresent), confirmed);
    });
    dialog->ShowProduct(package->Icon, ProductName(*package), package->PriceText());
}

void DesktopHost::ShowExit() {
    if (dialog)
        return;
    // It says that the progress is saved only while nothing waits that the close would find unsaved.
    const bool saved = Global<KeyValueStore>().WhatIsUnsaved().empty();
    dialog = HostDialog::Open(saved ? "exit" : "exit_unsaved", [this](bool leaving) {
        PostExit(leaving);
        if (!leaving)
            return;
        DeliverMessages(); // there is no next frame for the game to hear it in
        Application::Current().Quit();
    });
}

} // namespace Tessel::Framework::MatchGame
