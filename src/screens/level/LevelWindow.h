/*
 * Declares the view side of the level-start panel: the scene handles and sprites named in
 * Describe, and the private steps that join them to LevelViewModel on binding and on each showing.
 */
#pragma once

#include "screens/level/LevelViewModel.h"
#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The level-start panel. It is hidden, not dismissed, and filled anew each time it is shown.
class LevelWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;
    LevelViewModel& ViewModel() const { return Model<LevelViewModel>(); }

private:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void BindAll(LevelViewModel& model);
    void BindTool(engine::Handle<engine::Button> button, const ToolViewModel& tool);
    void ShowTargets();

    engine::Handle<engine::Text> normal_NumText, hardLevelNumText, hardLevelText;
    engine::Handle<engine::Text> playText1, playText2, targetText, selectBoostersText;
    engine::Handle<engine::Button> closeBtn, playBtn, playBtn_Small, freeBoosterByVideoBtn;
    engine::Handle<engine::Object> playBtn_GameObj, freeBoosterButton_GameObj, freeBoosterVideoIcon,
        freeBoosterOwnedIcon;
    // Sized by the model's constant, as ShowTargets walks slots and Elements with one index.
    std::array<engine::Handle<engine::Object>, LevelViewModel::TargetSlots> elementObjs;
    // Matched by index with the model's Tools, so there is room for three boosters.
    std::array<engine::Handle<engine::Button>, 3> toolBtns;
    engine::Handle<engine::InputField> enterTimesField, enterLevelField;
    engine::Sprite letterImage;
    // The order counts: first the root for the layout without the video offer, then the one with
    // it.
    LevelViewModel::RushTipsRoots rushRewardTipsRoots;
    engine::Handle<engine::Image> backgroundImg, closeBtnImage;
    LevelWindowDifficultyConfigs::Pair difficultyConfigses;
};

} // namespace Tessel::Framework::MatchGame
