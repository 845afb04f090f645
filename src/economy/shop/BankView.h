#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class ScrollView;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class BankCoinView;
class BankItem;
class BankPurchaseItem;
class BankShowMoreBanner;
struct PurchaseDetails;
struct StorePackageRow;

// The coin shop: a scrolling list of gift packs and coin packs. It opens on its first page, whose banner brings up all
// packages and the video for free coins. It is no window: it is built once, and shown by activating its object.
class BankView : public engine::Component {
public:
    static constexpr const char* PAGE_FREECOIN = "freeCoins";
    static constexpr const char* PAGE_FREECOIN_AFTER_CLOSE_SHOP = "freeCoinsAfterCloseShop";
    static constexpr int VideoPackId = 50058;

    // The page that opens the shop, for tracking.
    void SetEventPage(std::string page) { eventPage = std::move(page); }
    bool IsActivated() const;
    // The entries of the list, from the top.
    const std::vector<engine::Handle<BankItem>>& WholeViews() const { return wholeViews; }
    void CloseBank();

    void Describe(engine::Fields& fields) override;

private:
    static constexpr int AllPages = 0;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override { listening.reset(); }
    void CreatePackageEntry(const StorePackageRow& package);
    void CreateVideoEntry();

    void ShowBank();
    void ShowCurrentDisplayView();
    void ListEntries();
    void PlaceEntries();
    void StartEntryAnimations();
    void UpdateWholeCoinViews();
    void RemoveEntry(const BankItem* entry);
    static bool HasBuyTimesLimit(const StorePackageRow& package);

    void OnShowMoreClick();
    void OnVideoButtonClick();
    void VideoWatchCallBack(const OrvelAdData& adData);
    void OnBuyDone(const PurchaseDetails* details);
    engine::Routine Close();
    bool ShouldOpenFreeCoinsWindow() const;

    engine::Handle<engine::CanvasGroup> rootCanvasGroup;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<BankShowMoreBanner> bankShowMoreBanner;
    engine::Template wholeSpreeSample, wholeCoinSample;

    std::vector<engine::Handle<BankPurchaseItem>> allDisplayViews; // in table order
    engine::Handle<BankCoinView> videoView;
    std::vector<engine::Handle<BankItem>> wholeViews;

    std::optional<engine::Tracked> listening; // owns the subscriptions of one display
    std::string eventPage;
    int displayIndex = 1;
    bool haveVideo = false;
    bool wasUsedInThisDisplay = false; // something was bought, or the video asked for
};

} // namespace Tessel::Framework::MatchGame
