// The home screen, which lies over the level map. It is created once, and hidden while a level is played.
#pragma once

#include "shell/windows/MatchGameWindowBase.h"

namespace engine {
class Animator;
}

namespace Tessel::Framework::MatchGame {

class ActivityEntryService;
class MainMenuServiceEntry;
class MainMenuViewModel;

class MainMenuWindow : public MatchGameWindowBase {
public:
    // Empty until the home screen was first opened.
    static engine::Handle<MainMenuWindow> Instance();

    MainMenuViewModel& ViewModel() const;
    // Off while hints and pop-ups have the stage.
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool value);
    bool IsLastSiblingIndex() const;
    bool IsOnTheTopAndInteractable() const { return IsVisible() && IsLastSiblingIndex() && BlocksRaycasts(); }
    // Whether the settings panel is folded out.
    bool SetBtnEnable() const { return setBtnEnable; }

    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;

private:
    void OnAttach() override;
    void OnCreate(const engine::Bundle& bundle) override;
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;

    void BindLives(MainMenuViewModel& model);
    void BindSettings(MainMenuViewModel& model);
    void FoldSettings(bool out);
    void OnOpenSettingPanelAnimDone();
    void OnCloseSettingPanelAnimDone();
    void OnCloseAnimationDone();
    void ShowExit();

    engine::Handle<engine::Animator> SettingButtonAnim;
    engine::Handle<engine::Text> LifeMenu_Count;
    engine::Handle<engine::Object> LifeMenu_finite;
    engine::Handle<engine::Object> LifeMenu_Infinite;
    engine::Handle<engine::Text> LifeMenu_Descr;
    engine::Handle<engine::Text> LifeMenu_Time;
    engine::Handle<engine::Button> LifeMenu_AddBtn;
    engine::Handle<engine::Text> CoinMenu_Count;
    engine::Handle<engine::Button> CoinMenu_AddBtn;
    engine::Handle<engine::Button> SetBtn;
    engine::Handle<engine::Button> MusicBtn;
    engine::Handle<engine::Button> SoundBtn;
    engine::Handle<engine::Button> LanguageBtn;
    engine::Handle<ActivityEntryService> activityEntryService;
    engine::Handle<MainMenuServiceEntry> onSaleEntry;
    engine::Handle<MainMenuServiceEntry> rushLevelEntry;
    engine::Handle<MainMenuServiceEntry> lotteryEntry;
    engine::Handle<MainMenuServiceEntry> starBoxEntry;
    bool setBtnEnable = false;
};

} // namespace Tessel::Framework::MatchGame
