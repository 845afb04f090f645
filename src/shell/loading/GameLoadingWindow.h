// The screen that covers every transition between the map and the board. Each time it shows the next of its hints.
#pragma once

#include "shell/windows/MatchGameWindowBase.h"

namespace EliminateModule {
class EliminateSlider;
}

namespace Tessel::Framework::MatchGame {

class GameLoadingViewModel;

class GameLoadingWindow : public MatchGameWindowBase {
public:
    GameLoadingViewModel& ViewModel() const;
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void ShowNextHint();

    engine::Handle<EliminateModule::EliminateSlider> slider;
    engine::Handle<engine::CanvasGroup> rootCanvasGroup;
    engine::Handle<engine::Object> hintsRoot;
};

} // namespace Tessel::Framework::MatchGame
