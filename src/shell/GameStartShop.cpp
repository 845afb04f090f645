/*
 * Opens the shop, the life window, the booster window and the reward window, and tracks visits to
 * the shop. The shop is loaded once by a routine and then kept in bankView, while the other
 * windows get a new view model for each opening and go through WindowService. The reward overloads
 * form a chain: daily bonus rows become gifts, gifts become prop IDs, and these become the
 * inventory packs that the last overload shows. Only IssueRewardAndOpenWindowByGiftId grants
 * anything; the others just show what they are given.
 */
#include "activities/bonus/DailyBonusData.h"
#include "board/model/boosters/EliminatePrePropData.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/shop/BankView.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"
#include "engine/mvvm/WindowContainer.h"
#include "screens/boosters/ToolBuyViewModel.h"
#include "screens/boosters/ToolBuyWindow.h"
#include "screens/lives/LifeViewModel.h"
#include "screens/lives/LifeWindow.h"
#include "screens/reward/RewardGetCommonViewModel.h"
#include "screens/reward/RewardGetCommonWindow.h"
#include "shell/AssetsDataPathPrefix.h"
#include "shell/GameStart.h"
#include "shell/resources/ResourcesService.h"
#include "shell/tools/EnumTranlater.h"
#include "shell/windows/WindowService.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

// A booster that the inventory doesn't keep, such as the hand, can't be bought: nothing opens for it.
void OpenToolBuyWindowFor(KnapItemType kind, const std::string& enterPoint) {
    if (ToolBuyViewModel::IsOnSale(kind))
        GameStart::Instance().WindowService().OpenWindow<ToolBuyWindow>(
            std::make_shared<ToolBuyViewModel>(kind, enterPoint));
}

} // namespace

// While openBankWindowCor is set, a further call does nothing: its event page is ignored and its
// callback is not called. This keeps two quick taps from loading the shop twice.
void GameStart::OpenBankWindow(const std::string& eventPage, std::function<void(BankView*)> onOpenCompleted) {
    if (!openBankWindowCor)
        openBankWindowCor = StartRoutine(LoadAndShowBank(eventPage, std::move(onOpenCompleted)));
}

// The parameters are taken by value because the routine goes on after the caller has returned.
// References would dangle after the first wait.
Routine GameStart::LoadAndShowBank(std::string eventPage, std::function<void(BankView*)> onOpenCompleted) {
    // Only the first opening loads the template. Later ones reuse the same view and reach the
    // callback without waiting for a frame.
    if (!bankView) {
        const auto request = ResourcesService().LoadAssetAysnc<Template>(
            AssetsDataPathPrefix::TemplatePath(AssetsDataPathPrefix::Window, "BankWindow"));
        while (!request->IsDone())
            co_await NextFrame();
        // Among the windows, so that the reward window of a purchase comes to lie over the shop.
        if (const auto shop = EliminateModule::AssetAs<Template>(request->Result()))
            bankView = shop.InstantiateInactive(WindowService().WindowContainer()->Owner())->Get<BankView>();
    }
    // The event page is set before the view is activated, so the view has it from its first active
    // moment. When the template could not be loaded, bankView is still empty and this part is
    // skipped.
    if (bankView) {
        bankView->SetEventPage(std::move(eventPage));
        bankView->Owner().SetAnchoredPosition({0, 0});
        bankView->Owner().SetActive(true);
    }
    // The callback runs after a failed load too and then receives null, so it has to check its
    // argument.
    if (onOpenCompleted)
        onOpenCompleted(bankView.Get());
}

bool GameStart::IsBankViewActivated() const {
    return bankView && bankView->IsActivated();
}

// Inside a level the event also carries the level and its latest statistics, whose pointer may be
// null. isPlaying is read at the time of the call, so entering and leaving are each tracked by the
// state of that moment.
void GameStart::TrackShopEnter(const std::string& eventPage, const std::string& goToPage) {
    if (isPlaying)
        SDKServiceExtension::TrackShopEnterOnPlaying(SDKService(), playingLevel, eventPage, goToPage,
                                                     LastEliminateStatisticsData().get());
    else
        SDKServiceExtension::TrackShopEnter(SDKService(), eventPage, goToPage);
}

void GameStart::TrackShopExit(const std::string& eventPage, const std::string& goToPage) {
    if (isPlaying)
        SDKServiceExtension::TrackShopExitOnPlaying(SDKService(), playingLevel, eventPage, goToPage,
                                                    LastEliminateStatisticsData().get());
    else
        SDKServiceExtension::TrackShopExit(SDKService(), eventPage, goToPage);
}

void GameStart::OpenLifeWindow(LifeWindowOpenChannel channel,
                               std::function<void(const LifeStateChangedMessage&)> onStateChanged) {
    const auto viewModel = std::make_shared<LifeViewModel>(channel);
    // Subscribed before the window opens, so that the caller misses no message.
    viewModel->Messager.Subscribe(viewModel.get(), std::move(onStateChanged));
    WindowService().OpenWindow<LifeWindow>(viewModel);
    TrackShopEnter(viewModel->EnterPage(), "propshop");
}

void GameStart::OpenToolBuyWindow(EliminateModule::PropType propType, const std::string& enterPoint) {
    OpenToolBuyWindowFor(PublicTools_Kelvast::EnumTranlater::PropType2KnapItemType(propType), enterPoint);
}

void GameStart::OpenToolBuyWindow(EliminateModule::PrePropType prePropType, const std::string& enterPoint) {
    OpenToolBuyWindowFor(PublicTools_Kelvast::EnumTranlater::PrePropType2KnapItemType(prePropType), enterPoint);
}

void GameStart::OpenRewardGetCommonWindow(const std::vector<const KnapsackItemRow*>& items, bool openLevelWindow,
                                          Action onWindowHide) {
    const auto viewModel = std::make_shared<RewardGetCommonViewModel>(items, openLevelWindow, std::move(onWindowHide));
    // When a reward window is already open, the new model takes over from the old one. This has to
    // come before OpenWindow, while the old window can still be found with its model.
    if (const auto open = WindowService().FindWindow<RewardGetCommonWindow>())
        viewModel->TakeOver(open->Model<RewardGetCommonViewModel>());
    WindowService().OpenWindow<RewardGetCommonWindow>(viewModel);
}

void GameStart::OpenRewardGetCommonWindow(const std::vector<const RewardItemRow*>& items, bool openLevelWindow,
                                          Action onWindowHide) {
    Log::Debug("OpenRewardGetCommonWindow");
    // Null gifts are skipped, while order and duplicates are kept: gifts with the IDs {1, 2} and
    // {2} give 1, 2, 2, and so three packs to show.
    std::vector<int> propIDs;
    for (const RewardItemRow* gift : items)
        if (gift)
            propIDs.insert(propIDs.end(), gift->propIDs.begin(), gift->propIDs.end());
    OpenRewardGetCommonWindow(PropIDsToKnapsackItemPacks(propIDs), openLevelWindow, std::move(onWindowHide));
}

void GameStart::OpenRewardGetCommonWindow(const std::vector<const DailyBonusRow*>& items, bool openLevelWindow,
                                          Action onWindowHide) {
    std::vector<const RewardItemRow*> gifts;
    // An ID without a gift adds a null, which the next overload skips. The day itself is read
    // unchecked and must not be null.
    for (const DailyBonusRow* day : items)
        gifts.push_back(RewardItemData().GetItem(day->propID));
    OpenRewardGetCommonWindow(gifts, openLevelWindow, std::move(onWindowHide));
}

void GameStart::IssueRewardAndOpenWindowByGiftId(int giftConfigureId, const ResChangedData& resChangedData,
                                                 int multiple, bool openLevelWindow) {
    const RewardItemRow* gift = RewardItemData().GetItem(giftConfigureId);
    // An unknown gift stops here, before anything is granted.
    if (!gift)
        throw Error("找不到GiftConfigure配置ID为{}的数据行", giftConfigureId);
    std::vector<const RewardItemRow*> granted;
    // The gift is granted and listed once per round, so the window shows what was received. A gift
    // of three known props with a multiple of 2 is granted twice and shows six packs. A multiple
    // of 0 grants nothing and still opens the window.
    for (int time = 0; time < multiple; ++time) {
        KnapsackService().ReceiveRewardItem(*gift, resChangedData);
        granted.push_back(gift);
    }
    OpenRewardGetCommonWindow(granted, openLevelWindow);
}

// IDs without a row are dropped, so the result may be shorter than the input. The pointers lead
// into the inventory table, which keeps ownership.
std::vector<const KnapsackItemRow*> GameStart::PropIDsToKnapsackItemPacks(std::span<const int> propIDs) {
    std::vector<const KnapsackItemRow*> packs;
    for (const int id : propIDs)
        if (const KnapsackItemRow* pack = Instance().KnapsackItemData().GetItem(id))
            packs.push_back(pack);
    return packs;
}

} // namespace Tessel::Framework::MatchGame
