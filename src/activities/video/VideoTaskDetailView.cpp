/*
 * Shows one slot by following its view model: texts, command, rewards and state are bound in
 * OnBind, and the state alone decides which parts are visible. ShowState sets the visibility of
 * each part on every call, so states can follow one another in any order. Input goes back to the
 * model only through ClaimCommand.
 */
#include "activities/video/VideoTaskDetailView.h"

#include "activities/common/ActivityTools.h"
#include "activities/common/RewardDisplay.h"
#include "activities/video/VideoTaskDetailViewModel.h"
#include "shell/ui/MaterialService.h"
#include "shell/ui/MaterialUtils.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(VideoTaskDetailView);

void VideoTaskDetailView::Describe(Fields& f) {
    f.Required("titleText", titleText);
    f.Required("claimButtonText", claimButtonText);
    f.Required("countdownText", countdownText);
    f.Required("claimButton", claimButton);
    f.Required("claimButtonImage", claimButtonImage);
    f.Required("claimButtonSprite", claimButtonSprite);
    f.Required("videoButtonSprite", videoButtonSprite);
    f.Required("countdownGo", countdownGo);
    f.Required("completedGo", completedGo);
    f.Required("lockedGo", lockedGo);
    f.Required("videoIconGo", videoIconGo);
    f.Required("showItems", showItems);
}

void VideoTaskDetailView::OnBind() {
    auto& model = Model<VideoTaskDetailViewModel>();
    BindText(titleText, model.TitleText);
    BindText(claimButtonText, model.ClaimButtonText);
    BindText(countdownText, model.CountdownText);
    Bind(claimButton, model.ClaimCommand);
    Bind(model.State, [this](VideoSlotState state) { ShowState(state); });
    Bind(model.Rewards, [this](const RewardDisplay::Packs& packs) {
        // The last argument depends on the count: 148 for a single pack, 114 for none or several.
        RewardDisplay::ShowPacks(showItems, packs, packs.size() == 1 ? 148 : 114);
    });
}

// Greying reaches active pictures only.
void VideoTaskDetailView::OnEnable() {
    // The view may be enabled before a model is bound, and there is no state to show then.
    if (DataContext())
        ShowState(Model<VideoTaskDetailViewModel>().State);
}

void VideoTaskDetailView::ShowState(VideoSlotState state) {
    using enum VideoSlotState;
    constexpr Color GrayColor{85 / 255.f, 85 / 255.f, 85 / 255.f};
    constexpr Color ClaimColor{54 / 255.f, 114 / 255.f, 0};
    constexpr Color VideoColor{27 / 255.f, 117 / 255.f, 159 / 255.f};

    countdownGo->SetActive(state == Countdown);
    lockedGo->SetActive(state == Locked);
    completedGo->SetActive(state == Received);
    // The one button serves three states: it plays a video, is greyed when there is none, or
    // claims. It is activated before the greying below, which skips inactive pictures.
    claimButton->Owner().SetActive(state == Video || state == NoVideo || state == Claim);
    videoIconGo->SetActive(state != Claim);
    claimButtonImage->SetSprite(state == Claim ? claimButtonSprite : videoButtonSprite);
    TextLook& look = claimButtonText->Look();
    look.outlineColor = look.shadowColor = state == Claim ? ClaimColor : state == Video ? VideoColor : GrayColor;
    // An empty Material in the other states takes off the grey that NoVideo may have left.
    MaterialUtils::SetImageMaterialInChildrens(
        claimButton->Owner(), state == NoVideo ? ActivityTools::Game().MaterialService().ImageGrayMat() : Material());
}

} // namespace Tessel::Framework::MatchGame
