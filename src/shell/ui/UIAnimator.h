// Opens or closes a window with the states "Open" and "Close" of the animator on its object. Their clips have to end
// in the event "OnAniFinishCallBack", or the window waits for ever.
#pragma once

#include "engine/mvvm/UIAnimation.h"

namespace Tessel::Framework::MatchGame {

class UIAnimator : public engine::UIAnimation {
public:
    void Play() override;
    void OnAniFinishCallBack();
    void Answer(engine::Message& m) override;
};

} // namespace Tessel::Framework::MatchGame
