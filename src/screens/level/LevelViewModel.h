#pragma once

#include "economy/progress/LevelEnterData.h"
#include "engine/mvvm/Messenger.h"
#include "screens/level/LevelWindowDifficultyConfigs.h"
#include "screens/level/ToolViewModel.h"
#include "screens/targets/ElementViewModel.h"
#include "shell/Constant.h"
#include "shell/tools/ZudivOruvConstant.h"
#include "shell/ui/ClickCommand.h"

namespace Tessel::Framework::MatchGame {

class GameStart;
class RushRewardTips;

// The panel before a level: its targets, the boosters to take along, a free one for a video, and the start. It opens
// from the map, or over the board for a retry, and `gameLoadingType` decides where Play and Close lead.
class LevelViewModel : public engine::ViewModelBase {
public:
    // Where the rush reward goes: without the video offer, and with it.
    using RushTipsRoots = std::array<engine::Handle<engine::Object>, 2>;

    static constexpr int TargetSlots = 3;

    static bool GetBombEnable(int level) {
        return level >= PublicTools_Kelvast::ZudivOruvConstant::FrontProps_Bomb_Enable;
    }
    static bool GetHorEnable(int level) {
        return level >= PublicTools_Kelvast::ZudivOruvConstant::FrontProps_Hor_Enable;
    }
    static bool GetSameEnable(int level) {
        return level >= PublicTools_Kelvast::ZudivOruvConstant::FrontProps_Same_Enable;
    }

    LevelViewModel();

    void SetLevelWindowDiffcultyConfigs(const LevelWindowDifficultyConfigs::Pair& records) { difficulties = records; }
    void SetRushRewardTipsGos(const RushTipsRoots& roots) { rushTipsRoots = roots; }
    void OnShow();
    void OnHide();
    // Reads the stocks again, and forgets which boosters were chosen.
    void UpdateToolState(int level);

    GameLoadingType gameLoadingType = GameLoadingType::Game;
    MatchGame::LevelEnterData LevelEnterData;

    engine::Property<std::string> Level, LevelText, HardLevelText, TargetText, PlayText, FreeBoosterText;
    engine::Property<bool> IsHard, HasVideo, RushRewardTipsEnable;
    // The free booster is already the player's for this level: its button starts the level with it, without a video.
    engine::Property<bool> FreeBoosterOwned;
    engine::Property<engine::Sprite> BackgroundSprite, CloseBtnSprite;
    ElementList Elements;
    engine::ObservableList<std::shared_ptr<ToolViewModel>> Tools;

    // In debug mode the play count, which picks the level's variant, and the level can be typed in.
    engine::Property<bool> EnterTimesFieldEnable, EnterLevelFieldEnable;
    engine::Property<std::string> EnterTimesText, EnterLevelText;

    ClickCommand PlayCommand{this, &LevelViewModel::StartGame};
    ClickCommand PlayByVideoCommand{this, &LevelViewModel::WatchVideo};
    ClickCommand CloseCommand{this, &LevelViewModel::Close};
    engine::InteractionRequest HideRequest;
    engine::Messenger Messager;

private:
    bool IsRetry() const;
    void UpdateElements(int level);
    void UpdateLevelHardState(int level);
    void UpdateDebugFields(int level);
    void OfferFreeBooster(int level);
    bool DeservesFreeBooster(int level) const;
    void UpdateRushTips();

    void WatchVideo();
    void OnVideoReward();
    void Close();
    void StartGame();
    void ApplyDebugFields();
    void EnterLevel();
    void TellHomeScreen();
    void TrackPauseResult(std::string_view goToPage, std::string_view result) const;

    GameStart& game;
    LevelWindowDifficultyConfigs::Pair difficulties;
    RushTipsRoots rushTipsRoots;
    engine::Handle<RushRewardTips> rushRewardTips;
};

} // namespace Tessel::Framework::MatchGame
