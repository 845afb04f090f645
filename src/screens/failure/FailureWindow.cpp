/*
 * Shows the offer of a FailureViewModel and passes the player's choice back to it. OnBind runs the
 * model's Init and ties its properties and commands to the widgets; OnShow then starts the reward
 * listener and fills in the targets. The model never closes the window itself: it raises
 * DismissRequest, and the handler here stops the countdown and dismisses.
 */
#include "screens/failure/FailureWindow.h"

#include "activities/rush/RushTips.h"
#include "economy/sdk/SDKService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(FailureWindow);

void FailureWindow::Describe(Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    fields.Required("tipText", tipText);
    fields.Required("closeBtn", closeBtn);
    fields.Required("addMovesByCoinBtn_1", addMovesByCoinBtn_1);
    fields.Required("addMovesByCoinBtn_2", addMovesByCoinBtn_2);
    fields.Required("addMovesByVideoBtn", addMovesByVideoBtn);
    fields.Required("elementObjs", elementObjs);
    fields.Required("withVideo", withVideo);
    fields.Required("withoutVideo", withoutVideo);
    fields.Required("reward_moves", reward_moves);
    fields.Required("reward_same", reward_same);
    fields.Required("reward_bomb", reward_bomb);
    fields.Required("rushFailureTipsGo", rushFailureTipsGo);
    fields.Required("rushFailureTips", rushFailureTips);
    fields.Required("letterImage", letterImage);
    fields.Required("videoIcon", videoIcon);
    fields.Required("videoSprite", videoSprite);
    fields.Required("waitingSprite", waitingSprite);
}

void FailureWindow::OnEnable() {
    GameStart::Instance().SDKService().TrackEvent("2_open_failpage_op_imp", true);
}

// Init comes first because the tip is copied once instead of bound, and would otherwise be set
// before TipText has its words.
void FailureWindow::OnBind() {
    FailureViewModel& model = ViewModel();
    model.Init();
    model.SetRushTips(rushFailureTips);

    tipText->SetText(model.TipText);
    Bind(closeBtn, model.CloseCommand);
    Bind(model.DismissRequest, [this, &model] {
        model.Reset();
        Dismiss();
    });
    BindActive(rushFailureTipsGo, model.RushTipsEnable);
    BindRewards(model);

    // Both coin buttons run the same command, so they share one price, one click event and one
    // check of the player's coins.
    for (const Handle<Button>& button : {addMovesByCoinBtn_1, addMovesByCoinBtn_2}) {
        Bind(button, model.RePlayByCoinCommand);
        BindText(button->Owner().FindDescendant("PlayText")->Get<Text>(), model.PlayOnText);
        BindText(button->Owner().FindDescendant("CoinText")->Get<Text>(), model.Coins);
    }
    // Exactly one of the two layouts is active. The one without video stands until the model
    // learns that a video is available.
    BindActive(withoutVideo, Not(model.VideoBtnEnable));
    BindActive(withVideo, model.VideoBtnEnable);
    Bind(addMovesByVideoBtn, model.RePlayByVideoCommand);
    BindText(addMovesByVideoBtn->Owner().Find("Text")->Get<Text>(), model.WatchVideoText);
    Bind(model.RePlayByVideoCommand.Enabled, [this](bool ready) { ShowVideoReady(ready); });
}

// Once today's video is used, the button only counts down to midnight, and looks as dead as it is.
void FailureWindow::ShowVideoReady(bool ready) {
    videoIcon->SetSprite(ready ? videoSprite : waitingSprite);
    // While the button has only been ready there is nothing to undo, so no disabler is made. Once
    // made, it is kept and switched both ways.
    if (!ready && !videoLook)
        videoLook.emplace(addMovesByVideoBtn);
    if (videoLook)
        videoLook->SetEnabled(ready);
}

// At most one of the two booster pictures shows, the bomb picture standing for both kinds.
// Exchanges and bombs of 0 and 0 show neither, 1 and 0 show reward_same, 1 and 1 show reward_bomb,
// and 2 and 2 add its "Num" child.
void FailureWindow::BindRewards(const FailureViewModel& model) {
    const Property<int>& exchanges = model.RewardSameNum;
    const Property<int>& bombs = model.RewardBombNum;
    BindActive(reward_moves, Derived([](int moves) { return moves != 0; }, model.RewardMovesNum));
    BindActive(reward_same, Derived([](int same, int bomb) { return same != 0 && bomb == 0; }, exchanges, bombs));
    BindActive(reward_bomb, Derived([](int same, int bomb) { return same != 0 && bomb != 0; }, exchanges, bombs));
    BindActive(reward_bomb->Find("Num"), Derived([](int bomb) { return bomb == 2; }, bombs));
}

void FailureWindow::OnShow() {
    AudioServiceExtension::PlayPopup();
    ViewModel().OnShow();
    ShowTargets();
}

void FailureWindow::OnHide() {
    ViewModel().OnHide();
}

// Turns the collected number back into what is left: 20 wanted with 14 collected gives a Count of
// 6. The elements come from Init, so this has to follow OnBind.
void FailureWindow::ShowTargets() {
    std::vector<EliminateModule::TargetCollectInfo> targets;
    for (const auto& element : ViewModel().Elements)
        targets.push_back({.Icon = element->Picture(letterImage),
                           .TotalCount = element->OrginNum,
                           .Count = element->OrginNum - element->Num});
    TargetCollectDisplay::ShowAll(elementObjs, targets, true);
}

} // namespace Tessel::Framework::MatchGame
