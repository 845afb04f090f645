/*
 * Builds the shop's entries once, in OnAttach, and from then on only chooses, places and animates
 * them. Each time the object is enabled, OnEnable subscribes to video rewards and purchases and
 * ShowBank starts again on the first page. ShowCurrentDisplayView turns displayIndex into
 * wholeViews, the list on which placing, animation, removal and closing all work. Purchases and a
 * watched video take entries out of that list, while allDisplayViews keeps every package entry for
 * the next display. Closing runs as a routine that ends by deactivating the object.
 */
#include "economy/shop/BankView.h"

#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/sdk/SDKService.h"
#include "economy/shop/BankCoinView.h"
#include "economy/shop/BankShowMoreBanner.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"

#include <algorithm>

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(BankView);

void BankView::Describe(Fields& fields) {
    fields.Required("rootCanvasGroup", rootCanvasGroup);
    fields.Required("scrollRect", scrollRect);
    fields.Required("closeButton", closeButton);
    fields.Required("bankShowMoreBanner", bankShowMoreBanner);
    fields.Required("wholeSpreeSample", wholeSpreeSample);
    fields.Required("wholeCoinSample", wholeCoinSample);
}

bool BankView::IsActivated() const {
    return Owner().IsActiveSelf();
}

void BankView::OnAttach() {
    // Only gift packs and coin packs are sold here, and a package whose limit is already used up
    // gets no entry at all.
    for (const StorePackageRow& package : GameStart::Instance().StorePackageData())
        if ((package.Type == StorePackageRow::StorePacket || package.Type == StorePackageRow::Coin) &&
            HasBuyTimesLimit(package))
            CreatePackageEntry(package);
    CreateVideoEntry();
    closeButton->clicked.Subscribe(this, &BankView::CloseBank);
    bankShowMoreBanner->ButtonOnClick().Subscribe(this, &BankView::OnShowMoreClick);
}

void BankView::CreatePackageEntry(const StorePackageRow& package) {
    const Template& sample = package.Type == StorePackageRow::Coin ? wholeCoinSample : wholeSpreeSample;
    const auto entry = sample.InstantiateInactive(scrollRect->Content())->Get<BankPurchaseItem>();
    entry->Initialize(package);
    // The handler keeps a reference to the row, not a copy, so the table has to outlive the
    // entries.
    entry->OnBuyButtonClick().Subscribe(this, [&package] {
        AudioServiceExtension::PlayButtonClick();
        GameStart::Instance().IAPService().Buy(package.CommodityID);
    });
    allDisplayViews.push_back(entry);
}

void BankView::CreateVideoEntry() {
    videoView = wholeCoinSample.InstantiateInactive(scrollRect->Content())->Get<BankCoinView>();
    videoView->SetType(BankCoinView::ViewType::Video);
    // If the pack has no row the view stays unfilled, and OnEnable then leaves haveVideo false,
    // which keeps it out of the list.
    if (const KnapsackItemRow* pack = GameStart::Instance().KnapsackItemData().GetItem(VideoPackId))
        videoView->InitializeCoinView(*pack);
    videoView->OnVideoButtonClick().Subscribe(this, &BankView::OnVideoButtonClick);
}

void BankView::OnEnable() {
    GameStart& game = GameStart::Instance();
    game.TrackShopEnter(eventPage, "shop");
    haveVideo = game.AdsService().HasVideo(PAGE_FREECOIN) && game.KnapsackItemData().GetItem(VideoPackId);
    // The subscriptions below are tied to this object, so it has to exist before them. OnDisable
    // destroys it, which ends them.
    listening.emplace();
    game.AdsService().AddVideoRewardListener(&*listening, PAGE_FREECOIN,
                                             [this](const OrvelAdData& adData) { VideoWatchCallBack(adData); });
    game.IAPService().OnBuyDone().Subscribe(&*listening, std::bind_front(&BankView::OnBuyDone, this));
    ShowBank();
}

void BankView::ShowBank() {
    // Entries left from the last display are reset before a new list is built.
    for (const auto& entry : std::exchange(wholeViews, {}))
        entry->ResetView();
    displayIndex = 1;
    wasUsedInThisDisplay = false;
    // Undoes what closing did: CloseBank turned off scrolling and input, and Close faded the
    // opacity to 0.
    scrollRect->SetEnabled(true);
    rootCanvasGroup->SetInteractable(true);
    rootCanvasGroup->SetOpacity(1);
    GameStart::Instance().SetMainMeunInteractable(false);
    Owner().SetAsLastSibling();
    ShowCurrentDisplayView();
}

void BankView::ShowCurrentDisplayView() {
    ListEntries();
    PlaceEntries();
    StartEntryAnimations();
    UpdateWholeCoinViews();
}

void BankView::ListEntries() {
    wholeViews.clear();
    // A package with DisplayIndex 1 is on the first page and in the full list, one with 0 only in
    // the full list. The limit is checked again because purchases may have used it up since the
    // entry was made.
    for (const auto& entry : allDisplayViews)
        if ((displayIndex == AllPages || entry->ItemData()->DisplayIndex == displayIndex) &&
            HasBuyTimesLimit(*entry->ItemData()))
            wholeViews.emplace_back(entry);

    if (displayIndex != AllPages) {
        wholeViews.emplace_back(bankShowMoreBanner);
        return;
    }
    bankShowMoreBanner->ResetView();
    if (!haveVideo)
        return;
    // The video goes just above the first coin pack, or to the end if there is none. Only packages
    // are listed at this point, so each entry has a row to read.
    wholeViews.emplace(
        std::ranges::find(wholeViews, StorePackageRow::Coin, [](const auto& entry) { return entry->ItemData()->Type; }),
        videoView);
    GameStart::Instance().SDKService().TrackEvent("2_shoppage_video_button_imp", true);
}

// Stacks the entries downwards, with the centre of the first one always 315 below the top. A first
// entry 525 high starts at 52.5, and the content is 100 higher than the sum of its entries. One
// 181 high starts at 224.5, which needs 249.5 instead.
void BankView::PlaceEntries() {
    constexpr float firstCentre = 315, margins = 100;
    float top = wholeViews.empty() ? 0 : firstCentre - wholeViews.front()->Height() / 2;
    // A low first entry starts further down than the margins allow for, and the last one would be out of reach.
    float height = std::max(margins, top + margins / 4);
    for (const auto& entry : wholeViews) {
        // The position is that of the entry's centre, with y negative downwards.
        entry->SetState({0, -(top + entry->Height() / 2)});
        top += entry->Height();
        height += entry->Height();
    }
    Object& content = *scrollRect->Content();
    content.SetSize({content.Size().x, height});
    scrollRect->ScrollTo(0);
}

void BankView::StartEntryAnimations() {
    constexpr float stagger = 0.065f;
    int run = 0; // of entries that appear, one below the other
    for (const auto& entry : wholeViews) {
        // The first entry of a run starts at once, the second after 0.13 s, the third after 0.195
        // s. An entry that does not appear anew ends the run, so the next one that does starts
        // without delay.
        run = entry->AnimationType() == BankItemAnimationType::Show ? run + 1 : 0;
        entry->StartAnimation(run > 1 ? static_cast<float>(run) * stagger : 0);
    }
}

void BankView::UpdateWholeCoinViews() {
    // The player's first coin purchase ends the doubling, so the tags are updated after a purchase
    // as well as at each showing.
    const bool doubled = GameStart::Instance().IAPService().HasDoubleForFirstPurchase();
    for (const auto& entry : wholeViews)
        if (const auto coins = entry.As<BankCoinView>())
            coins->SetExtraCoinTagActive(doubled);
}

void BankView::RemoveEntry(const BankItem* entry) {
    // An entry that is not listed is ignored, which lets OnBuyDone pass every package that is used
    // up, listed or not.
    const auto found = std::find(wholeViews.begin(), wholeViews.end(), entry);
    if (found == wholeViews.end())
        return;
    (*found)->ResetView();
    // The erase returns the entry that followed, so only those below the gap move up, by the
    // height that became free.
    for (auto below = wholeViews.erase(found); below != wholeViews.end(); ++below)
        (*below)->MoveUp(entry->Height());
}

// True while the package can still be bought. With a limit of 1 it holds at 0 purchases and fails
// at 1; a negative limit always holds, and a limit of 0 never does.
bool BankView::HasBuyTimesLimit(const StorePackageRow& package) {
    return package.BuyTimesLimit < 0 ||
           GameStart::Instance().IAPService().GetStoreItemBuyTimesForID(package.ID) < package.BuyTimesLimit;
}

void BankView::OnShowMoreClick() {
    // The full list is built at most once in a display, even if the banner is clicked again.
    if (displayIndex == AllPages)
        return;
    AudioServiceExtension::PlayButtonClick();
    Log::Debug("显示更多……");
    displayIndex = AllPages;
    ShowCurrentDisplayView();
}

void BankView::OnVideoButtonClick() {
    wasUsedInThisDisplay = true;
    GameStart::Instance().AdsService().ShowVideo(PAGE_FREECOIN);
    GameStart::Instance().SDKService().TrackEvent("2_shoppage_video_ad_click", true);
}

void BankView::VideoWatchCallBack(const OrvelAdData& adData) {
    GameStart& game = GameStart::Instance();
    wasUsedInThisDisplay = true;
    const auto packs = GameStart::PropIDsToKnapsackItemPacks({&VideoPackId, 1});
    game.KnapsackService().ReceiverKnapsackItems(
        packs, {.EventPage = "shop", .GoToEventPage = "shop_ad", .ResSource = "shop_ad", .OrvelAdData = adData});
    game.SDKService().TrackEvent("2_shoppage_video_ad_imp", true);
    game.OpenRewardGetCommonWindow(packs, false);
    RemoveEntry(videoView.Get());
}

void BankView::OnBuyDone(const PurchaseDetails* details) {
    if (!details)
        return;
    if (details->Succeeded()) {
        wasUsedInThisDisplay = true;
        // This walks allDisplayViews because RemoveEntry erases from wholeViews. The service
        // counts a purchase before it raises the event, so a package just bought for the last time
        // is already recognized here.
        for (const auto& entry : allDisplayViews)
            if (!HasBuyTimesLimit(*entry->ItemData()))
                RemoveEntry(entry.Get());
        UpdateWholeCoinViews();
    }
    // Failed purchases are tracked too; only an answer without a record is not.
    SDKServiceExtension::TrackShopPurchase(GameStart::Instance().SDKService(), "shop", details);
}

void BankView::CloseBank() {
    AudioServiceExtension::PlayButtonClick();
    GameStart::Instance().SetMainMeunInteractable(true);
    // Input and scrolling stop before the routine starts, so the entries do not react while they
    // leave.
    rootCanvasGroup->SetInteractable(false);
    scrollRect->SetEnabled(false);
    StartRoutine(Close());
}

Routine BankView::Close() {
    // Works on a copy, so wholeViews stays whole for ShowBank to reset. The entries leave from the
    // bottom up, 0.05 s apart, and those off screen are dropped first because waiting for them
    // would only delay the fade.
    auto leaving = wholeViews;
    std::erase_if(leaving, [](const auto& entry) { return !entry->IsOnScreen(); });
    for (; !leaving.empty(); leaving.pop_back()) {
        leaving.back()->Hide(false);
        co_await Seconds(0.05f);
    }
    while (rootCanvasGroup->Opacity() > 0) {
        // The opacity falls by 3 a second, so the fade takes about a third of a second, and the
        // lower bound of 0 lets the loop end exactly there.
        rootCanvasGroup->SetOpacity(std::max(0.0f, rootCanvasGroup->Opacity() - 3 * Time::Delta()));
        co_await NextFrame();
    }

    GameStart& game = GameStart::Instance();
    game.TrackShopExit("shop", eventPage);
    if (ShouldOpenFreeCoinsWindow())
        game.OpenFreeCoinsWindow(PAGE_FREECOIN_AFTER_CLOSE_SHOP);
    // A closed shop goes to the back like a hidden window, so that the frontmost child is one that shows.
    Owner().SetSiblingIndex(0);
    Owner().SetActive(false);
}

bool BankView::ShouldOpenFreeCoinsWindow() const {
    return !wasUsedInThisDisplay && GameStart::Instance().AdsService().HasVideo(PAGE_FREECOIN_AFTER_CLOSE_SHOP);
}

} // namespace Tessel::Framework::MatchGame
