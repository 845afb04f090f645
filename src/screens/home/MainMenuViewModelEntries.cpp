// The entries at the sides of the home screen: rush, lottery, offer, star box, and one for each activity.
#include "activities/core/ActivityEntry.h"
#include "activities/core/ActivityEntryService.h"
#include "activities/core/ActivityService.h"
#include "activities/lottery/LotteryService.h"
#include "activities/offer/OnSaleService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/starbox/StarBoxService.h"
#include "engine/core/Format.h"
#include "screens/home/MainMenuServiceEntry.h"
#include "screens/home/MainMenuViewModel.h"
#include "screens/home/ServiceHintEntity.h"
#include "shell/GameStart.h"
#include "shell/language/ViewModuleExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;
using ViewModuleExtension::GetLocalText;

namespace {

// Ids of localised texts, looked up through GetLocalText.
constexpr int FreeSpinText = 48;
constexpr int SpinText = 30012;
constexpr int OpenStarBoxText = 30021;
// Handed to the lottery, offer and star box windows when they are opened by a tap on an entry.
constexpr const char* EnterPoint = "activity_icon";

} // namespace

// `open` is moved into the handler and runs at each tap, long after this call. What it captures by
// reference has to live as long as the subscription.
void MainMenuViewModel::OnTap(const Entry& entry, std::function<void()> open) {
    entry->OnMainButtonClick().Subscribe(this, [open = std::move(open)] {
        AudioServiceExtension::PlayButtonClick();
        open();
    });
}

// Only lasting subscriptions are made here; visibility and times are set by ShowModuleEntrys at a
// later point. A second run would subscribe the same handlers again and add the star box hint
// twice.
void MainMenuViewModel::InitModuleEntrys() {
    GameStart& game = GameStart::Instance();
    OnTap(RushLevelEntry,
          [&game] { game.OpenRushIntroduceWindow(1, {}, [&game] { game.OnRushIntroduceContinue(); }); });

    OnTap(LotteryEntry, [&game] { game.OpenLotteryWindow(EnterPoint, {}); });
    // The entry listens to its own timer and draws the time itself; `&*` turns the handle into the
    // plain pointer that Subscribe takes.
    LotteryEntry->OnTimerUpdate().Subscribe(&*LotteryEntry, &MainMenuServiceEntry::ShowClock);
    LotteryEntry->OnTimerEnd().Subscribe(this, [this] { ShowLotteryFreeText(); });

    OnTap(OnSaleEntry, [&game] { game.OnSaleService().TryOpenOnSaleWindow(EnterPoint, {}); });
    OnSaleEntry->OnTimerUpdate().Subscribe(&*OnSaleEntry, &MainMenuServiceEntry::ShowTimeLeft);
    // The offer is over when its timer ends, so the entry goes at once instead of waiting for the
    // next ShowModuleEntrys.
    OnSaleEntry->OnTimerEnd().Subscribe(this, [this] { OnSaleEntry->SetVisible(false); });

    InitStarBoxEntry();
}

void MainMenuViewModel::InitStarBoxEntry() {
    GameStart& game = GameStart::Instance();
    StarBoxService& starBox = game.StarBoxService();
    // The choice is made at the tap, not here. The captured references stand for the services
    // themselves, so they stay valid after this method has returned.
    OnTap(StarBoxEntry, [&] {
        if (starBox.CanReceiveReward())
            game.OpenStarBoxRewardWindow();
        else
            game.OpenStarBoxWindow(EnterPoint);
    });
    starBox.OnStarBoxNumChanged().Subscribe(this, [this](int stars) { ShowStars(stars, false); });

    if (const auto hint = StarBoxEntry->GetServiceHintEntity()) {
        // While a hint is due, ShowStarBoxEntry leaves the old number on the entry. This handler
        // replaces it with the current one, animated, as the item arrives.
        hint->OnHintEntityEnd.Subscribe(this,
                                        [this, &starBox](ServiceHintEntity&) { ShowStars(starBox.StarNum(), true); });
        // The provider is set before the entity is added, because ServiceHintService::Begin throws
        // on an entity without one.
        hint->SetProvider(&starBox);
        // A first value only: StartHintAnimation writes the provider's HintCount over it.
        hint->SetCountText(1);
        hintService.AddHintEntity(hint);
    }
}

void MainMenuViewModel::ShowModuleEntrys() {
    GameStart& game = GameStart::Instance();
    LotteryService& lottery = game.LotteryService();
    // The event tells of later changes only, so the present state is read once right after
    // subscribing. ReleaseEntries ends the subscription.
    lottery.FreeStateChanged().Subscribe(this, [this](LotteryService&) { UpdateLotteryFreeState(); });
    UpdateLotteryFreeState();
    LotteryEntry->SetVisible(lottery.ShouldShowEntry());

    const OnSaleService& offer = game.OnSaleService();
    OnSaleEntry->SetVisible(offer.IsOpening());
    // The timer is started only for an entry that shows. It is given a function, not a date, so it
    // can ask the service for the closing time.
    if (OnSaleEntry->Visible())
        OnSaleEntry->StartTimer([&offer] { return offer.GetOnSaleCloseDate(); });

    ShowRushEntry();
    ShowStarBoxEntry();
}

void MainMenuViewModel::ShowRushEntry() {
    RushLevelService& rush = GameStart::Instance().RushLevelService();
    RushLevelEntry->SetVisible(rush.IsOpening());
    RushLevelEntry->ShowClock(rush.TimeLeft());
    // One handler serves both countdowns, that of the running activity and that of the cool-down,
    // so the entry's clock shows whichever reports.
    const auto showTime = [this](const ActivityCountDownMessage& message) {
        RushLevelEntry->ShowClock(message.timeSpan);
    };
    rush.SubscribeActivityCountDown(this, showTime);
    rush.SubscribeCoolDownCountDown(this, showTime);
    rush.SubscribeActivityStateChanged(this,
                                       [this, &rush](const auto&) { RushLevelEntry->SetVisible(rush.IsOpening()); });
}

void MainMenuViewModel::ShowStarBoxEntry() {
    StarBoxService& starBox = GameStart::Instance().StarBoxService();
    StarBoxEntry->SetVisible(starBox.IsOpening());
    // With 15 old stars, 18 now and 20 needed, the entry reads "15 / 20" until the flight ends,
    // and "18 / 20" after it.
    if (starBox.NeedToHint()) {
        // The new stars are counted when they have flown in.
        SetStarBoxNumValue(starBox.OldStarNum(), false);
        StarBoxEntry->SetIsHintState(starBox.StarNum() > starBox.StarNumPerReward());
    } else {
        ShowStars(starBox.StarNum(), false);
    }
}

// The entries must be activated before the loop, which walks over them. This can run again for
// entries already known, hence the ContainsEntity test: a hint listed twice would be started twice
// in the same run.
void MainMenuViewModel::InitActivity() {
    GameStart& game = GameStart::Instance();
    game.ActivityService().StartCountDown();
    game.UpdateActivity();
    activityEntryService->Active(game.ActivityService().GetInActionActivities());
    for (const auto& entry : *activityEntryService)
        if (const auto hint = entry->GetServiceHintEntity(); hint && !hintService.ContainsEntity(hint))
            hintService.AddHintEntity(hint);
}

// Ends what ShowModuleEntrys, ShowRushEntry and InitActivity began. The star box subscription
// stays, since it was made in InitStarBoxEntry and not on showing.
void MainMenuViewModel::ReleaseEntries() {
    GameStart& game = GameStart::Instance();
    game.ActivityService().StopCountDown();
    game.RushLevelService().Unsubscribe(this);
    activityEntryService->UnActive();
    game.LotteryService().FreeStateChanged().Unsubscribe(this);
}

void MainMenuViewModel::HideModuleEntrys() {
    for (const Entry& entry : {StarBoxEntry, LotteryEntry, RushLevelEntry, OnSaleEntry})
        entry->OnHide();
}

void MainMenuViewModel::UpdateLotteryFreeState() {
    const LotteryService& lottery = GameStart::Instance().LotteryService();
    if (lottery.HasFree()) {
        // The timer has to stop first, or its next update would draw a clock over the free-spin
        // text.
        LotteryEntry->OnHide();
        ShowLotteryFreeText();
    } else {
        // When this timer runs out, OnTimerEnd leads to ShowLotteryFreeText.
        LotteryEntry->StartTimer(DateTime(lottery.FreeNextDateTicks()));
    }
    LotteryEntry->SetRedPointVisible(lottery.HasFree());
}

void MainMenuViewModel::ShowLotteryFreeText() {
    const bool freeSpin = GameStart::Instance().LotteryService().HasFreeAndVideo();
    LotteryEntry->ShowCentred(GetLocalText(freeSpin ? FreeSpinText : SpinText));
}

// Sets the number and the hint state together. ShowStarBoxEntry calls SetStarBoxNumValue by itself
// when a hint is due, as the old number and the new state then differ.
void MainMenuViewModel::ShowStars(int stars, bool withAnimation) {
    SetStarBoxNumValue(stars, withAnimation);
    StarBoxEntry->SetIsHintState(GameStart::Instance().StarBoxService().CanReceiveReward());
}

// For 5 stars of 20 the bar gets 0.25 and the text is "5 / 20"; from 20 on, the text invites to
// open the box. The fraction is not capped here, so 25 stars give 1.25. A needed number of 0 is
// divided as 1.
void MainMenuViewModel::SetStarBoxNumValue(int stars, bool withAnimation) {
    const int needed = GameStart::Instance().StarBoxService().StarNumPerReward();
    StarBoxEntry->SetProcess(static_cast<float>(stars) / static_cast<float>(std::max(needed, 1)), withAnimation);
    StarBoxEntry->ShowCentred(stars >= needed ? GetLocalText(OpenStarBoxText) : Format("{} / {}", stars, needed));
}

} // namespace Tessel::Framework::MatchGame
