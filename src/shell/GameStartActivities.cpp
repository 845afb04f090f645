// The controller's openers for the windows of the activities and promotions.
#include "activities/bonus/DailyBonusViewModel.h"
#include "activities/bonus/DailyBonusWindow.h"
#include "activities/collection/CollectionActivityViewModel.h"
#include "activities/collection/CollectionActivityWindow.h"
#include "activities/collection/CollectionGuideViewModel.h"
#include "activities/collection/CollectionGuideWindow.h"
#include "activities/collection/CollectionService.h"
#include "activities/common/ActivityTools.h"
#include "activities/core/ActivityData.h"
#include "activities/core/ActivityService.h"
#include "activities/daily/DailyActivityViewModel.h"
#include "activities/daily/DailyActivityWindow.h"
#include "activities/free/FreeCoinsViewModel.h"
#include "activities/free/FreeCoinsWindow.h"
#include "activities/free/FreeGiftsViewModel.h"
#include "activities/free/FreeGiftsWindow.h"
#include "activities/lottery/LotteryViewModel.h"
#include "activities/lottery/LotteryWindow.h"
#include "activities/offer/OnSaleService.h"
#include "activities/offer/OnSaleWindow.h"
#include "activities/offer/OnSaleWindowViewModel.h"
#include "activities/rating/EnjoyViewModel.h"
#include "activities/rating/EnjoyWindow.h"
#include "activities/rush/RushIntroduceViewModel.h"
#include "activities/rush/RushIntroduceWindow.h"
#include "activities/rush/RushLevelService.h"
#include "activities/special/SpecialActivityViewModel.h"
#include "activities/special/SpecialActivityWindow.h"
#include "activities/starbox/StarBoxRewardViewModel.h"
#include "activities/starbox/StarBoxRewardWindow.h"
#include "activities/starbox/StarBoxViewModel.h"
#include "activities/starbox/StarBoxWindow.h"
#include "activities/video/VideoTaskViewModel.h"
#include "activities/video/VideoTaskWindow.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/windows/WindowService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::TrackEnter;

namespace {

// Opens a table activity's window, or shows the kept one again for that activity.
template <class TViewModel, class TWindow>
void ShowKept(WindowService& windows, Handle<TWindow>& kept, int activityId, GameStart::ActivityAction onWindowHide) {
    // The handle tests false both before the first opening and after the window was dismissed, so
    // either case builds a fresh view-model and window. A window that is merely hidden still tests
    // true and takes the path below.
    if (!kept) {
        const auto model = std::make_shared<TViewModel>(activityId);
        // The callback is in the model before the window opens, so a window that hides early
        // already has it to run.
        model->SetOnWindowHide(std::move(onWindowHide));
        kept = windows.OpenWindow<TWindow>(model);
        return;
    }
    // The model is the one the kept window was opened with, so TViewModel must be the same type
    // for every call on one handle. The template keyword is needed because the type of kept
    // depends on TWindow.
    auto& model = kept->template Model<TViewModel>();
    // Replaces the callback of the previous showing, which would otherwise run for an opener that
    // is long done.
    model.SetOnWindowHide(std::move(onWindowHide));
    // The model is switched before Show, so the window comes up on the right activity. Opened for
    // activity 7, hidden, then asked for 9, the same window returns with its model set to 9.
    model.SetActivityById(activityId);
    kept->Show();
}

} // namespace

void GameStart::UpdateActivity() {
    ActivityService().Update();
}

// Answers whether a sale may be offered now. With the flag off, the && stops before
// OnSaleFuncCheck, so the service is not asked at all.
bool GameStart::OnSaleDetect() {
    if (!isOnSaleAvailable)
        Log::Info("Not available");
    return isOnSaleAvailable && OnSaleService().OnSaleFuncCheck();
}

// Picks the opener by the kind of window, not by the activity: several activities can share one
// kind. The callback is moved in just the one case that runs. A windowId that matches none of the
// four opens nothing, tracks nothing and leaves onWindowHide uncalled.
void GameStart::OpenActivityWindow(const std::string& enterPoint, int activityId, int windowId,
                                   ActivityAction onWindowHide) {
    switch (windowId) {
    case SpecialWindowKind: return OpenSpecialActivityWindow(enterPoint, activityId, std::move(onWindowHide));
    case DailyWindowKind: return OpenDailyActivityWindow(enterPoint, activityId, std::move(onWindowHide));
    case VideoTaskWindowKind: return OpenWatchVideoActivityWindow(enterPoint, activityId, std::move(onWindowHide));
    case CollectionWindowKind: return OpenCollectionActivityWindow(enterPoint, activityId, std::move(onWindowHide));
    }
}

// Only the view-model type is spelled out; the window type is deduced from the handle. The entry
// is tracked on every call, whether the window was built or shown again.
void GameStart::OpenSpecialActivityWindow(const std::string& enterPoint, int activityId, ActivityAction onWindowHide) {
    ShowKept<SpecialActivityViewModel>(WindowService(), specialActivityWindow, activityId, std::move(onWindowHide));
    TrackEnter(enterPoint, std::to_string(activityId));
}

void GameStart::OpenDailyActivityWindow(const std::string& enterPoint, int activityId, ActivityAction onWindowHide) {
    ShowKept<DailyActivityViewModel>(WindowService(), dailyActivityWindow, activityId, std::move(onWindowHide));
    TrackEnter(enterPoint, std::to_string(activityId));
}

// Keeps no handle, unlike its siblings: each call makes a new model and window, so nothing carries
// over from an earlier showing.
void GameStart::OpenWatchVideoActivityWindow(const std::string& enterPoint, int activityId,
                                             ActivityAction onWindowHide) {
    const auto model = std::make_shared<VideoTaskViewModel>(activityId);
    model->SetOnWindowHide(std::move(onWindowHide));
    WindowService().OpenWindow<VideoTaskWindow>(model);
    TrackEnter(enterPoint, std::to_string(activityId));
}

void GameStart::OpenCollectionActivityWindow(const std::string& enterPoint, int activityId,
                                             ActivityAction onWindowHide) {
    // An entry stays on the home screen after its activity has ended.
    if (!CollectionService().GetCurrentMissionItem()) {
        // With no current mission there is no window whose hiding could run the callback, so it
        // runs here at once and a caller waiting on it can go on. It is tested first because
        // calling an empty std::function throws. No entry is tracked on this path.
        if (onWindowHide)
            onWindowHide(ActivityService().GetActivityByID(activityId));
        return;
    }
    if (collectionActivityWindow) {
        collectionActivityWindow->Model<CollectionActivityViewModel>().SetOnWindowHide(std::move(onWindowHide));
        collectionActivityWindow->Show();
    } else {
        // Reached only when the handle is false, so ShowKept always takes its opening path here.
        ShowKept<CollectionActivityViewModel>(WindowService(), collectionActivityWindow, activityId,
                                              std::move(onWindowHide));
    }
    TrackEnter(enterPoint, std::to_string(activityId));
}

// Shows the kept window while the handle holds, and builds a new one with a new view-model once it
// has been dismissed.
void GameStart::OpenCollectionGuideWindow() {
    if (collectionGuideWindow)
        return collectionGuideWindow->Show();
    collectionGuideWindow =
        WindowService().OpenWindow<CollectionGuideWindow>(std::make_shared<CollectionGuideViewModel>());
}

void GameStart::OpenFreeGiftsWindow(Action onWindowHide) {
    if (freeGiftsWindow)
        return freeGiftsWindow->Show();
    freeGiftsWindow =
        WindowService().OpenWindow<FreeGiftsWindow>(std::make_shared<FreeGiftsViewModel>(std::move(onWindowHide)));
}

void GameStart::OpenFreeCoinsWindow(const std::string& pageType) {
    WindowService().OpenWindow<FreeCoinsWindow>(std::make_shared<FreeCoinsViewModel>(pageType));
}

// The view-model takes only the callback; the two day numbers travel in the bundle, so its keys
// must match those that the receiving side reads.
void GameStart::OpenDailyBonusWindow(int currentDay, int totalDays, Action onWindowHide) {
    WindowService().OpenWindow<DailyBonusWindow>(std::make_shared<DailyBonusViewModel>(std::move(onWindowHide)),
                                                 Bundle().Put("CurrentDay", currentDay).Put("TotalDays", totalDays),
                                                 false, "Daily/");
}

void GameStart::OpenOnSaleWindow(const StorePackageRow* storeItem, Action onWindowHide) {
    // A missing row is logged and treated as a window already closed: the callback runs at once,
    // so a chain of popups does not stall on bad data.
    if (!storeItem) {
        Log::Error("应该显示促销礼包界面，但是礼包数据异常！！！");
        if (onWindowHide)
            onWindowHide();
        return;
    }
    WindowService().OpenWindow<OnSaleWindow>(std::make_shared<OnSaleWindowViewModel>(std::move(onWindowHide)),
                                             Bundle().Put("Data", storeItem), false, "OnSaleWindow/");
}

void GameStart::OpenEnjoyWindow() {
    WindowService().OpenWindow<EnjoyWindow>(std::make_shared<EnjoyViewModel>());
}

// The view-model is made on first use and held by the controller apart from the window. It
// therefore outlives a dismissed window, and the next one opened gets the same model with whatever
// state it holds.
void GameStart::OpenLotteryWindow(const std::string& enterPoint, Action onWindowHide) {
    if (!lotteryViewModel)
        lotteryViewModel = std::make_shared<LotteryViewModel>();
    // Set before the branch, so the shown and the newly opened window both end with this caller's
    // callback.
    lotteryViewModel->SetOnWindowHide(std::move(onWindowHide));
    if (lotteryWindow)
        lotteryWindow->Show();
    else
        lotteryWindow = WindowService().OpenWindow<LotteryWindow>(lotteryViewModel);
    TrackEnter(enterPoint, Constant::ActivityId::Lottery);
}

void GameStart::OpenStarBoxWindow(const std::string& enterPoint) {
    WindowService().OpenWindow<StarBoxWindow>(std::make_shared<StarBoxViewModel>());
    // The id is a constant, not a parameter as in the openers of table activities.
    TrackEnter(enterPoint, Constant::ActivityId::StarBox);
}

void GameStart::OpenStarBoxRewardWindow() {
    WindowService().OpenWindow<StarBoxRewardWindow>(std::make_shared<StarBoxRewardViewModel>());
}

void GameStart::OpenRushIntroduceWindow(int entry, Action onWindowHide, Action onContinueClick) {
    // Opens a new window on every call and points the handle at the latest, without showing an
    // earlier one again.
    rushIntroduceWindow = WindowService().OpenWindow<RushIntroduceWindow>(
        std::make_shared<RushIntroduceViewModel>(std::move(onWindowHide), std::move(onContinueClick)));
    // HomeEntry is reported as "activity_icon"; any other entry value is reported as "home".
    TrackEnter(entry == RushEntry::HomeEntry ? "activity_icon" : "home", Constant::ActivityId::RushLevel);
}

} // namespace Tessel::Framework::MatchGame
