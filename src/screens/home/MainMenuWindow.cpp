/*
 * Ties the widgets of the home screen to MainMenuViewModel and runs the folding of the settings
 * panel. On creation the window hands its entries to the model; on binding it connects texts,
 * buttons and visibility to the model's properties and commands. A tap on the settings button goes
 * to the model, whose SetExtendEnable comes back to FoldSettings; that plays a clip, and the
 * clip's end event calls one of the Done handlers. The animator is enabled and the button locked
 * only between those two points.
 */
#include "screens/home/MainMenuWindow.h"

#include "activities/core/ActivityEntryService.h"
#include "economy/sdk/SDKService.h"
#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Message.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/home/MainMenuServiceEntry.h"
#include "screens/home/MainMenuViewModel.h"
#include "shell/GameStart.h"
#include "shell/tools/ExtensionMethods.h"
#include "shell/ui/UIAnimator.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;
using namespace PublicTools_Kelvast;

ENGINE_COMPONENT(MainMenuWindow);

// The slot is filled by OnAttach, so test the handle before using it.
Handle<MainMenuWindow> MainMenuWindow::Instance() {
    return Global<Handle<MainMenuWindow>>();
}

// The strings are the keys under which the elements are looked up. They don't follow when a member
// is renamed.
void MainMenuWindow::Describe(Fields& f) {
    MatchGameWindowBase::Describe(f);
    f.Required("SettingButtonAnim", SettingButtonAnim);
    f.Required("LifeMenu_Count", LifeMenu_Count);
    f.Required("LifeMenu_finite", LifeMenu_finite);
    f.Required("LifeMenu_Infinite", LifeMenu_Infinite);
    f.Required("LifeMenu_Descr", LifeMenu_Descr);
    f.Required("LifeMenu_Time", LifeMenu_Time);
    f.Required("LifeMenu_AddBtn", LifeMenu_AddBtn);
    f.Required("CoinMenu_Count", CoinMenu_Count);
    f.Required("CoinMenu_AddBtn", CoinMenu_AddBtn);
    f.Required("SetBtn", SetBtn);
    f.Required("MusicBtn", MusicBtn);
    f.Required("SoundBtn", SoundBtn);
    f.Required("LanguageBtn", LanguageBtn);
    f.Required("activityEntryService", activityEntryService);
    f.Required("onSaleEntry", onSaleEntry);
    f.Required("rushLevelEntry", rushLevelEntry);
    f.Required("lotteryEntry", lotteryEntry);
    f.Required("starBoxEntry", starBoxEntry);
}

// Clip events reach the private handlers by these names. If one doesn't match its clip, the
// handler isn't called, and the settings button stays locked after a fold.
void MainMenuWindow::Answer(Message& m) {
    m.On("OnOpenSettingPanelAnimDone", this, &MainMenuWindow::OnOpenSettingPanelAnimDone);
    m.On("OnCloseSettingPanelAnimDone", this, &MainMenuWindow::OnCloseSettingPanelAnimDone);
    m.On("OnCloseAnimationDone", this, &MainMenuWindow::OnCloseAnimationDone);
}

void MainMenuWindow::OnAttach() {
    Global<Handle<MainMenuWindow>>() = this;
}

MainMenuViewModel& MainMenuWindow::ViewModel() const {
    return Model<MainMenuViewModel>();
}

// InitModuleEntrys subscribes to the entries, so they must be assigned before it. Init runs while
// they are still empty and can't use them.
void MainMenuWindow::OnCreate(const Bundle&) {
    MainMenuViewModel& model = ViewModel();
    model.Init();
    model.OnSaleEntry = onSaleEntry;
    model.RushLevelEntry = rushLevelEntry;
    model.LotteryEntry = lotteryEntry;
    model.StarBoxEntry = starBoxEntry;
    model.activityEntryService = activityEntryService;
    model.InitModuleEntrys();
}

void MainMenuWindow::OnBind() {
    MainMenuViewModel& model = ViewModel();
    BindLives(model);
    BindText(CoinMenu_Count, model.Coin);
    Bind(CoinMenu_AddBtn, model.AddCoinCommand);
    BindSettings(model);
    BindHide(model.HideRequest);
}

void MainMenuWindow::BindLives(MainMenuViewModel& model) {
    BindText(LifeMenu_Count, model.Life);
    BindActive(LifeMenu_Count, Not(model.LifeInifite));
    BindActive(LifeMenu_finite, Not(model.LifeInifite));
    BindActive(LifeMenu_Infinite, model.LifeInifite);
    BindActive(LifeMenu_Descr, model.LifeDescrEnable);
    BindText(LifeMenu_Descr, model.LifeFull);
    BindActive(LifeMenu_Time, model.LifeTimeEnable);
    BindText(LifeMenu_Time, model.LifeTime);
    // The property is an int and the text wants a float, hence the handler in place of a plain
    // binding.
    Bind(model.FontSize, [this](int size) { LifeMenu_Time->SetFontSize(static_cast<float>(size)); });
    Bind(LifeMenu_AddBtn, model.AddLifeCommand);
}

void MainMenuWindow::BindSettings(MainMenuViewModel& model) {
    Bind(SetBtn, model.SetCommand);
    Bind(MusicBtn, model.MusicCommand);
    Bind(SoundBtn, model.AudioCommand);
    Bind(LanguageBtn, model.LanguageCommand);
    // "On" is the stroke through a switch that is off.
    BindActive(MusicBtn->Owner().Find("On"), Not(model.MusicEnable));
    BindActive(SoundBtn->Owner().Find("On"), Not(model.AudioEnable));
    Bind(model.SetExtendEnable, [this](bool out) { FoldSettings(out); });
}

void MainMenuWindow::OnShow() {
    Log::Debug("----------------->main menu show<----------------");
    ViewModel().OnShow();
    // Subscribed on showing and dropped in OnHide, so a hidden home screen doesn't answer the back
    // button.
    GameStart::Instance().OnBackPressed().Subscribe(this, &MainMenuWindow::ShowExit);
}

void MainMenuWindow::OnHide() {
    ViewModel().OnHide();
    // Hiding may cut a clip short, and its end event would then be missing. The direct call folds
    // the panel in and unlocks the button.
    OnCloseSettingPanelAnimDone();
    GameStart::Instance().OnBackPressed().Unsubscribe(this);
}

bool MainMenuWindow::BlocksRaycasts() const {
    return Group().BlocksRaycasts();
}

// "Content" has a CanvasGroup of its own that must follow the window's. The getter reads only the
// window's, so both should be changed through here.
void MainMenuWindow::SetBlocksRaycasts(bool value) {
    Group().SetBlocksRaycasts(value);
    Owner().Find("Content")->Get<CanvasGroup>()->SetBlocksRaycasts(value);
}

// Indices start at 0: the last of four siblings has index 3. The window needs a parent for this.
bool MainMenuWindow::IsLastSiblingIndex() const {
    return Owner().SiblingIndex() == Owner().Parent()->ChildCount() - 1;
}

void MainMenuWindow::FoldSettings(bool out) {
    // Set before the early return, so SetBtnEnable tells the wanted state even when no clip plays.
    setBtnEnable = out;
    // No clip plays on a hidden window, and the button would wait for its end for ever.
    if (!IsRunning())
        return OnCloseSettingPanelAnimDone();

    Log::Debug("{}", out ? "开启设置按钮" : "关闭设置按钮");
    SettingButtonAnim->SetEnabled(true);
    SettingButtonAnim->Play(out ? "SettingPanelOpen" : "SettingPanelClose");
    // The panel has to be active in both directions: to be seen unfolding, and to stay in sight
    // until the closing clip is done.
    MusicBtn->Owner().Parent()->SetActive(true);
    SetBtn->SetInteractable(false);
}

// Only now, with the panel fully out, does the watch for clicks beside it begin.
void MainMenuWindow::OnOpenSettingPanelAnimDone() {
    Log::Debug("开启 动画播放完毕");
    SettingButtonAnim->SetEnabled(false);
    SetBtn->SetInteractable(true);
    const Handle<Object> menu = Owner().Find("Content/SettingMenu");
    const auto onRelease = [this](bool inside) {
        if (inside || !setBtnEnable)
            return;
        Log::Debug("Click Space");
        // A click beside the panel takes the same way as a tap on the button, through SetCommand,
        // so the model's state and the panel change together.
        SetBtn->clicked.Raise();
    };
    ExtensionMethods::ClickSpaceDetect<UnusedComponent>(*this, Owner(), onRelease, menu, menu);
}

// Called at the end of the closing clip, by OnHide and by FoldSettings on a hidden window, so it
// has to work on a panel that is already closed.
void MainMenuWindow::OnCloseSettingPanelAnimDone() {
    Log::Debug("关闭 动画播放完毕");
    SettingButtonAnim->SetEnabled(false);
    SetBtn->SetInteractable(true);
    MusicBtn->Owner().Parent()->SetActive(false);
    ExtensionMethods::StopSpaceDetect(*this);
}

// Puts the settings animator on its "Empty" clip and reports the exit animation as finished after
// a delay. Without an exit animation of type UIAnimator there is nothing to report.
void MainMenuWindow::OnCloseAnimationDone() {
    SettingButtonAnim->SetEnabled(true);
    SettingButtonAnim->Play("Empty");
    const auto endExitAnimation = [this] {
        if (const auto exit = Animation(AnimationType::ExitAnimation).As<UIAnimator>())
            exit->OnAniFinishCallBack();
    };
    ExtensionMethods::DelayDoMethod(this, endExitAnimation, 2);
}

void MainMenuWindow::ShowExit() {
    GameStart& game = GameStart::Instance();
    // While the bank view is active, the back button is not meant for this window.
    if (IsActivated() && !game.IsBankViewActivated())
        game.SDKService().ShowExit();
}

} // namespace Tessel::Framework::MatchGame
