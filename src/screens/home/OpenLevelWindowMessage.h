// Asks the home screen to open the level-start panel.
#pragma once

namespace engine {
class ViewModelBase;
}

namespace Tessel::Framework::MatchGame {

struct OpenLevelWindowMessage {
    const engine::ViewModelBase* Sender;
    int Content; // the level
};

} // namespace Tessel::Framework::MatchGame
