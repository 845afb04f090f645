/*
 * Fills in the result of a won level and leads the player on once it is closed. OnShow reads the
 * statistics, star effects and target rows, so these must be set before it. Close locks its
 * command and OnShow unlocks it again for the next win.
 */
#include "screens/success/SuccessViewModel.h"

#include "activities/free/FreeGiftsService.h"
#include "economy/progress/LevelService.h"
#include "engine/core/Format.h"
#include "shell/GameStart.h"
#include "shell/language/ViewModuleExtension.h"

namespace Tessel::Framework::MatchGame {
namespace {

using namespace engine;
using ViewModuleExtension::GetLocalText;

// The score line is a pattern of its own in each language, as each sets its colon by its own rule.
enum TextId { LevelName = 10, ContinueLabel = 21, ScoreLine = 53 };

} // namespace

void SuccessViewModel::OnShow() {
    GameStart& game = GameStart::Instance();
    CloseCommand.Enabled = true;
    // Cleared before OnSuccessLevel, so that a callback made during that call is not overwritten.
    CloseInteraction = false;
    game.OnSuccessLevel(WhileAlive(this, [this](bool) { CloseInteraction = true; }));

    const int level = game.PlayingLevel();
    const int score = statisticsData.GetTotalScore();
    ContinueText = GetLocalText(ContinueLabel);
    TitleText = Format("{} {}", GetLocalText(LevelName), level); // one space, as every language writes it
    ScoreText = FormatText(GetLocalText(ScoreLine), score);
    ShowStars(game.LevelService().GetStarCount(level, score));
    TargetCollectDisplay::ShowAll(targetCollectDisplays, statisticsData.TargetCollectInfos, false);
}

void SuccessViewModel::ShowStars(int stars) {
    const int effects = static_cast<int>(starCollectEffects.size());
    // Exactly one effect is lit: of three, 2 stars light index 1, and 0 stars are clamped to index
    // 0. With no effects the loop does not run, so the clamp never gets an upper bound of -1.
    for (int i = 0; i < effects; ++i)
        starCollectEffects[i]->SetActive(i == std::clamp(stars - 1, 0, effects - 1));
}

void SuccessViewModel::Close() {
    // Locked before the routine waits a frame, so that a second tap cannot start LeadOn twice.
    CloseCommand.Enabled = false;
    StartRoutine(LeadOn());
}

Routine SuccessViewModel::LeadOn() {
    co_await NextFrame();
    HideRequest.Raise();
    GameStart& game = GameStart::Instance();
    if (game.FreeGiftsService().ShouldOpenWindow())
        game.OpenFreeGiftsWindow([] { GameStart::Instance().BackToMainMenu(); });
    else
        game.BackToMainMenu();
}

} // namespace Tessel::Framework::MatchGame
