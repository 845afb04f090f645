/*
 * Connects the level-start panel's scene objects to LevelViewModel. OnBind hands the model the
 * roots and looks it works with, then BindAll ties texts, visibility and buttons to the model's
 * properties and commands, so later changes to those reach the screen without further calls. The
 * targets work differently: ShowTargets copies them into their slots at each OnShow, once the
 * model has been refreshed.
 */
#include "screens/level/LevelWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(LevelWindow);

void LevelWindow::Describe(Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    fields.Required("normal_NumText", normal_NumText);
    fields.Required("hardLevelNumText", hardLevelNumText);
    fields.Required("hardLevelText", hardLevelText);
    fields.Required("playText1", playText1);
    fields.Required("playText2", playText2);
    fields.Required("targetText", targetText);
    fields.Required("selectBoostersText", selectBoostersText);
    fields.Required("closeBtn", closeBtn);
    fields.Required("playBtn", playBtn);
    fields.Required("playBtn_Small", playBtn_Small);
    fields.Required("freeBoosterByVideoBtn", freeBoosterByVideoBtn);
    fields.Required("playBtn_GameObj", playBtn_GameObj);
    fields.Required("freeBoosterButton_GameObj", freeBoosterButton_GameObj);
    fields.Required("freeBoosterVideoIcon", freeBoosterVideoIcon);
    fields.Required("freeBoosterOwnedIcon", freeBoosterOwnedIcon);
    fields.Required("elementObjs", elementObjs);
    fields.Required("toolBtns", toolBtns);
    fields.Required("enterTimesField", enterTimesField);
    fields.Required("enterLevelField", enterLevelField);
    fields.Required("letterImage", letterImage);
    fields.Required("rushRewardTipsRoots", rushRewardTipsRoots);
    fields.Required("backgroundImg", backgroundImg);
    fields.Required("closeBtnImage", closeBtnImage);
    fields.Required("difficultyConfigses", difficultyConfigses);
}

void LevelWindow::OnBind() {
    LevelViewModel& model = ViewModel();
    model.SetRushRewardTipsGos(rushRewardTipsRoots);
    model.SetLevelWindowDiffcultyConfigs(difficultyConfigses);
    // An exception stops BindAll at the binding that threw and goes no further than the log, which
    // names the error and the path of the window's owner. Nothing undoes the bindings made before
    // it, and those after it are not made.
    try {
        BindAll(model);
    } catch (const std::exception& error) {
        Log::Error("绑定过程发生异常\n{}\n{}", error.what(), Owner().Path());
    }
}

void LevelWindow::BindAll(LevelViewModel& model) {
    Bind(closeBtn, model.CloseCommand);
    BindHide(model.HideRequest);

    BindText(normal_NumText, model.Level);
    BindText(hardLevelNumText, model.Level);
    BindText(hardLevelText, model.HardLevelText);
    BindActive(normal_NumText, Not(model.IsHard));
    BindActive(hardLevelText, model.IsHard);
    Bind(model.BackgroundSprite, [this](const Sprite& sprite) { backgroundImg->SetOverrideSprite(sprite); });
    BindSprite(closeBtnImage, model.CloseBtnSprite);
    BindText(targetText, model.TargetText);

    // Tools and buttons are paired by index, once, so the model's tools have to exist by now.
    // There are three buttons: a fourth tool would make at() throw, and the play buttons and debug
    // fields bound further down would be left without bindings.
    for (int i = 0; i < model.Tools.Count(); ++i)
        BindTool(toolBtns.at(i), *model.Tools[i]);
    // Both roots follow the same flag. HasVideo, which picks the button layout below, is not
    // consulted for them.
    for (const Handle<Object>& root : rushRewardTipsRoots)
        BindActive(root, model.RushRewardTipsEnable);

    BindText(playText1, model.PlayText);
    BindText(playText2, model.PlayText);
    Bind(playBtn, model.PlayCommand);
    Bind(playBtn_Small, model.PlayCommand);
    BindActive(playBtn_GameObj, Not(model.HasVideo));
    BindActive(freeBoosterButton_GameObj, model.HasVideo);
    BindText(selectBoostersText, model.FreeBoosterText);
    Bind(freeBoosterByVideoBtn, model.PlayByVideoCommand);
    // Only the icon changes with ownership. The button stays on PlayByVideoCommand, so it is up to
    // the model to tell an owned booster from one that still needs a video.
    BindActive(freeBoosterVideoIcon, Not(model.FreeBoosterOwned));
    BindActive(freeBoosterOwnedIcon, model.FreeBoosterOwned);

    BindActive(enterTimesField, model.EnterTimesFieldEnable);
    Bind(enterTimesField, model.EnterTimesText);
    BindActive(enterLevelField, model.EnterLevelFieldEnable);
    Bind(enterLevelField, model.EnterLevelText);
}

void LevelWindow::BindTool(Handle<Button> button, const ToolViewModel& tool) {
    const Object& slot = button->Owner();
    // The number gives way to the tick once the booster is chosen: enabled with a stock of 3 shows
    // "3", choosing it hides NumBot and NumText and shows Gou, and a locked booster shows neither
    // number nor Add.
    const Derived showsStock([](bool enable, bool use) { return enable && !use; }, tool.Enable, tool.Use);
    BindActive(slot.Find("On"), tool.Enable);
    BindActive(slot.Find("BG"), tool.Enable);
    BindActive(slot.Find("Off"), Not(tool.Enable));
    BindActive(slot.Find("NumBot"), showsStock);
    BindActive(slot.Find("NumText"), showsStock);
    // A stock of 0 gives an empty text instead of "0", because Add appears under the same
    // condition when the booster is enabled.
    BindText(slot.Find("NumText")->Get<Text>(),
             Derived([](int stock) { return stock > 0 ? std::to_string(stock) : ""; }, tool.Num));
    BindActive(slot.Find("Add"),
               Derived([](int stock, bool enable) { return enable && stock <= 0; }, tool.Num, tool.Enable));
    BindActive(slot.Find("Gou"), tool.Use);
    Bind(button, tool.UseCommand);
}

void LevelWindow::OnShow() {
    AudioServiceExtension::PlayPopup();
    // This has to come before ShowTargets, which reads Elements directly and would otherwise copy
    // the values of the previous showing.
    ViewModel().OnShow();
    GameStart::Instance().SetMainMeunInteractable(true);
    ShowTargets();
}

void LevelWindow::OnHide() {
    ViewModel().OnHide();
}

void LevelWindow::ShowTargets() {
    for (int i = 0; i < LevelViewModel::TargetSlots; ++i) {
        // Elements needs an entry for every slot, unused ones too: the picture and number are
        // written even when the slot has just been switched off.
        const ElementViewModel& target = *ViewModel().Elements[i];
        Object& slot = *elementObjs[i];
        slot.SetActive(target.Enable);
        slot.Find("Img")->Get<Image>()->SetSprite(target.Picture(letterImage));
        slot.Find("Num")->Get<Text>()->SetText(std::to_string(target.Num));
    }
}

} // namespace Tessel::Framework::MatchGame
