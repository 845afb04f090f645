/*
 * Holds the pause window's texts and carries out its choices. Init fills the properties, and
 * OnShow draws the targets from StatisticsData, so the data and the display rows have to be set
 * before then. Continue and Retry both leave through Close, which gives the board back and asks
 * the window to go.
 */
#include "screens/pause/PauseViewModel.h"

#include "board/play/Eliminate.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/language/ViewModuleExtension.h"

namespace Tessel::Framework::MatchGame {
namespace {

using ViewModuleExtension::GetLocalText;

// The values are the ids under which GetLocalText looks the texts up, so they can't be renumbered
// freely.
enum TextId { Tip = 19, RetryLabel = 20, ContinueLabel = 21, Goal = 54 };

} // namespace

void PauseViewModel::Init() {
    RushTipsEnable = false;
    TipText = GetLocalText(Tip);
    RetryText = GetLocalText(RetryLabel);
    ContinueText = GetLocalText(ContinueLabel);
    TargetText = GetLocalText(Goal);
    GameStart& game = GameStart::Instance();
    // No price is shown on retrying while the player's lives are infinite.
    RetryCostsLife = !game.PlayerLifeService().Inifite();
    if (!game.IsVip())
        game.SDKService().ShowInterstitial("backToMap");
}

void PauseViewModel::OnShow() {
    TargetCollectDisplay::ShowAll(targetCollectDisplays, StatisticsData.TargetCollectInfos, true);
}

void PauseViewModel::ReleaseBoard() {
    // Both Close and the window's OnHide come here, so the flag lets only the first call through.
    // It is set before the call, so that a nested one does nothing either.
    if (!std::exchange(boardReleased, true))
        GameStart::Instance().OnPauseReturn();
}

void PauseViewModel::TrackLevelPauseResultContinue() const {
    const GameStart& game = GameStart::Instance();
    SDKServiceExtension::TrackLevelPauseResult(game.SDKService(), game.PlayingLevel(), "level", "continue",
                                               &StatisticsData);
}

void PauseViewModel::Continue() {
    TrackLevelPauseResultContinue();
    Close();
}

void PauseViewModel::Retry() {
    // While the rush warning is still due, this press only shows it: the window stays open and no
    // attempt is charged.
    if (NeedShowRushTips())
        return ShowRushTips();
    Eliminate& board = Eliminate::instance();
    GameStart& game = GameStart::Instance();
    board.PauseGame();
    Close();
    game.ChargeAttempt("level_pause");
    game.RetryGame(GameLoadingType::RetryGame);
    OrvelSatisticUtil::ReportPauseExit(board.GetInteractionUsedCount());
}

void PauseViewModel::Close() {
    AudioServiceExtension::PlayButtonClick();
    // The board is released before the dismissal, so the OnHide that follows finds nothing left to
    // do.
    ReleaseBoard();
    DismissRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
