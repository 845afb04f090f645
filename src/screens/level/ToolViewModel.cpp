/*
 * Handles a press on a booster button and keeps Use in step with the game's shared PreProps list.
 */
#include "screens/level/ToolViewModel.h"

#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

void ToolViewModel::Toggle() {
    if (!Enable)
        return;
    AudioServiceExtension::PlayButtonClick();
    GameStart& game = GameStart::Instance();
    if (Num <= 0)
        return game.OpenToolBuyWindow(ID, "home");

    Use = !Use;
    // Erasing first keeps the ID from being listed twice.
    std::erase(game.PreProps(), ID);
    if (Use)
        game.PreProps().push_back(ID);
}

} // namespace Tessel::Framework::MatchGame
