#pragma once

#include "screens/failure/FailureViewModel.h"
#include "screens/targets/TargetCollectDisplay.h"
#include "shell/ui/ButtonDisabler.h"
#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The level failed window: how far each target got, the offer to play on, and the coins that the player has for it.
class FailureWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;
    FailureViewModel& ViewModel() const { return Model<FailureViewModel>(); }

private:
    void OnEnable() override;
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void BindRewards(const FailureViewModel& model);
    void ShowVideoReady(bool ready);
    void ShowTargets();

    engine::Handle<engine::Text> tipText;
    engine::Handle<engine::Button> closeBtn, addMovesByCoinBtn_1, addMovesByCoinBtn_2, addMovesByVideoBtn;
    TargetCollectDisplay::Rows elementObjs;
    engine::Handle<engine::Object> withVideo, withoutVideo;
    engine::Handle<engine::Object> reward_moves, reward_same, reward_bomb;
    engine::Handle<engine::Object> rushFailureTipsGo;
    engine::Handle<RushFailureTips> rushFailureTips;
    engine::Sprite letterImage;
    // While today's video is used up, a clock stands beside the countdown.
    engine::Handle<engine::Image> videoIcon;
    engine::Sprite videoSprite, waitingSprite;
    // Made when the video button is first greyed, once it is shown: colours are taken from what is active.
    std::optional<ButtonDisabler> videoLook;
};

} // namespace Tessel::Framework::MatchGame
