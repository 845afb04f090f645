#pragma once

#include "economy/lives/LifeMessages.h"
#include "economy/sdk/OrvelAdData.h"
#include "engine/core/Math.h"
#include "engine/mvvm/Messenger.h"
#include "engine/mvvm/ViewModelBase.h"
#include "shell/Constant.h"
#include "shell/ui/ClickCommand.h"

#include <optional>
#include <string>

namespace Tessel::Framework::MatchGame {

struct PurchaseDetails;
struct StorePackageRow;

struct LifeStateChangedMessage {
    LifeState NewState;
    LifeState OldState;
};

// Follows the lives service and offers three ways to more lives: a refill for coins, one for a video, or infinite lives
// for money. An offer that makes no sense at the moment has its command disabled.
class LifeViewModel : public engine::ViewModelBase {
public:
    static constexpr int RefillPrice = 900;
    static constexpr int InfiniteLifePackageId = 10018;

    explicit LifeViewModel(LifeWindowOpenChannel channel);

    void OnShow();
    void OnHide();
    // The page that shop tracking names as the place the window was opened from.
    std::string EnterPage() const { return channel == LifeWindowOpenChannel::RetryGame ? "level" : "home"; }

    engine::Property<std::string> Tip, LifeVideoText, TimeFormat, InifiteLifePrice, RefillLifesText, InifiteLifesText,
        WatchVideoText;
    engine::Property<int> LifeNum;
    engine::Property<bool> Inifite;
    engine::Property<std::string> Time;
    engine::Property<engine::Vec2> TimePosition;
    engine::Property<MatchGame::LifeState> LifeState;
    ClickCommand CloseCommand{this, &LifeViewModel::Close};
    ClickCommand LifeGetByCoinBtnCommand{this, &LifeViewModel::RefillWithCoins};
    ClickCommand LifeGetByVideoBtnCommand{this, &LifeViewModel::AskForVideo};
    ClickCommand BuyInfiteLifeCommand{this, &LifeViewModel::BuyInfiniteLives};
    engine::InteractionRequest DismissRequest;
    // Carries a LifeStateChangedMessage whenever the state changes.
    engine::Messenger Messager;

private:
    void Initialize();
    void ApplyState();
    void SetLifeState(MatchGame::LifeState state);
    void OfferVideo(bool offered);

    void Close();
    void RefillWithCoins();
    void AskForVideo();
    void OnVideoReward(const OrvelAdData& adData);
    void BuyInfiniteLives();
    void OnBuyDone(const PurchaseDetails* details);

    LifeWindowOpenChannel channel;
    const StorePackageRow* infinitePackage;
    std::optional<bool> videoOffered;
};

} // namespace Tessel::Framework::MatchGame
