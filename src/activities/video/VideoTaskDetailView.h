/*
 * Holds one video slot's widgets and switches them by a single state taken from the view model.
 */
#pragma once

#include "activities/common/WidgetTypes.h"
#include "engine/mvvm/View.h"

namespace Tessel::Framework::MatchGame {

// A scoped enum has int as its fixed underlying type, so this declaration is enough to pass it by
// value without the view model's header.
enum class VideoSlotState;

// One slot of the video task window.
class VideoTaskDetailView : public engine::View {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnEnable() override;
    void ShowState(VideoSlotState state);

    engine::Handle<engine::Text> titleText, claimButtonText, countdownText;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Image> claimButtonImage;
    engine::Sprite claimButtonSprite, videoButtonSprite;
    engine::Handle<engine::Object> countdownGo, completedGo, lockedGo, videoIconGo;
    std::vector<engine::Handle<EliminateShowItem>> showItems;
};

} // namespace Tessel::Framework::MatchGame
