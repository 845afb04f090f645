#pragma once

#include "activities/common/WidgetTypes.h"
#include "engine/animation/Rig.h"
#include "engine/mvvm/View.h"

namespace Tessel::Framework::MatchGame {

class KnapsackItemView;

// One day of the seven-day window, with three faces: wrapped, being unwrapped, and received. The day that is due
// starts wrapped and goes through the other two by itself.
class DailyBonusItemView : public engine::View {
public:
    void Describe(engine::Fields& f) override;
    // The highlight that all days share.
    void SetShowEffect(engine::Handle<engine::Object> effect) { Show_Effect = effect; }

private:
    void OnBind() override;
    void OnAttach() override;
    void OnEnable() override;
    engine::Routine TurnUp();
    void OnUnwrapped();
    void ShowFace(engine::Handle<engine::Object> face);

    engine::Handle<engine::Object> Show_Effect;
    engine::Handle<engine::Object> Available_SceneObj, Received_SceneObj, Unavailable_SceneObj, CheckIcon_SceneObj;
    engine::Handle<engine::Rig> graphicRig;
    engine::Handle<engine::Text> DayText_Received, DayText_Receiving, DayText_Unavailable;
    engine::Handle<engine::Image> Img_DayIconUnavailable;
    std::vector<engine::Handle<KnapsackItemView>> rewardItem_Received, rewardItem_Receiving;
};

} // namespace Tessel::Framework::MatchGame
