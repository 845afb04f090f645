#pragma once

#include "board/model/boosters/EliminatePrePropData.h"
#include "board/play/results/EliminateLoseInfo.h"
#include "screens/failure/RushWarningViewModel.h"
#include "screens/targets/ElementViewModel.h"
#include "shell/ui/ClickCommand.h"

namespace Tessel::Framework::MatchGame {

class GameStart;

// What follows a lost level: five more moves, with more boosters each time, for coins or once a day for a video; or
// giving up. One is made for each loss, and it settles that loss once.
class FailureViewModel : public RushWarningViewModel {
public:
    static constexpr int ExtraMoves = 5;

    explicit FailureViewModel(EliminateModule::EliminateLoseInfo loseInfo);

    // Counts the loss, and fixes the offer.
    void Init();
    void OnShow();
    void OnHide();
    // Stops the countdown on the video button.
    void Reset() { countdown.Stop(); }

    std::vector<EliminateModule::PrePropType> GetRewaredProps() const;
    EliminateModule::EliminatePrePropData GetEliminatePrePropData() const { return {GetRewaredProps(), {}, false}; }

    engine::Property<std::string> TipText, PlayOnText, WatchVideoText;
    // `Num` is how many were collected.
    ElementList Elements;
    engine::Property<int> RewardMovesNum, RewardSameNum, RewardBombNum;
    // The price.
    engine::Property<int> Coins;
    engine::Property<bool> VideoBtnEnable;

    engine::Command CloseCommand{this, &FailureViewModel::GiveUp};
    ClickCommand RePlayByCoinCommand{this, &FailureViewModel::ReviveForCoins};
    ClickCommand RePlayByVideoCommand{this, &FailureViewModel::WatchVideo};
    engine::InteractionRequest DismissRequest;

private:
    void ListTargets();
    void MakeOffer(int reviveTimes);
    void OnVideoState(const std::string& page, bool available);
    engine::Routine CountDownToMidnight();

    void ReviveForCoins();
    void WatchVideo();
    void OnVideoReward();
    void Revive();
    void GiveUp();
    void Close();

    GameStart& game;
    EliminateModule::EliminateLoseInfo loseInfo;
    bool coinButtonWasPressed = false;
    bool videoReviveAllowed = false;
    engine::RoutineHandle countdown;
};

} // namespace Tessel::Framework::MatchGame
