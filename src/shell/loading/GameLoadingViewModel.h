// Runs one transition behind the loading screen: fade in, follow the processor, fade out.
#pragma once

#include "engine/mvvm/Command.h"
#include "engine/mvvm/ViewModelBase.h"
#include "shell/loading/IGameLoadingProcessor.h"

#include <memory>

namespace Tessel::Framework::MatchGame {

class GameLoadingViewModel : public engine::ViewModelBase {
public:
    // Null between transitions.
    IGameLoadingProcessor* Processor() const { return processor.get(); }
    void SetProcessor(std::unique_ptr<IGameLoadingProcessor> value) { processor = std::move(value); }
    void OnShow();
    void OnHide();

    engine::Property<float> Process;
    engine::Property<float> BgAlhpa; // the screen's opacity; it may end a little below 0
    engine::InteractionRequest HideRequest;

private:
    static constexpr float speed = 3; // opacity per second

    engine::Routine Load();

    std::unique_ptr<IGameLoadingProcessor> processor;
    engine::RoutineHandle loading;
};

} // namespace Tessel::Framework::MatchGame
