#pragma once

#include "board/model/boosters/EliminatePrePropData.h"
#include "engine/mvvm/ViewModelBase.h"

namespace Tessel::Framework::MatchGame {

// One booster on the level-start panel: a press takes it along or leaves it, or offers more when there are none.
class ToolViewModel : public engine::ViewModelBase {
public:
    ToolViewModel(EliminateModule::PrePropType id, int count, bool enabled) : ID(id), Num(count), Enable(enabled) {}

    const EliminateModule::PrePropType ID;
    // The player's stock.
    engine::Property<int> Num;
    // Unlocked for the level.
    engine::Property<bool> Enable;
    // Chosen for the next start.
    engine::Property<bool> Use;
    engine::Command UseCommand{this, &ToolViewModel::Toggle};

private:
    void Toggle();
};

} // namespace Tessel::Framework::MatchGame
