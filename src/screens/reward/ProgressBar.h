#pragma once

#include "engine/mvvm/Property.h"
#include "engine/mvvm/ViewModelBase.h"

#include <string>

namespace Tessel::Framework::MatchGame {

// The state of a progress bar with a line of text, for a view to bind to.
class ProgressBar : public engine::ViewModelBase {
public:
    engine::Property<float> Progress;
    engine::Property<std::string> Tip;
    engine::Property<bool> Enable;
};

} // namespace Tessel::Framework::MatchGame
