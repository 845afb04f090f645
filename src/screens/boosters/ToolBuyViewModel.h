#pragma once

#include "economy/inventory/KnapItemType.h"
#include "engine/mvvm/ViewModelBase.h"
#include "shell/ui/ClickCommand.h"

#include <string>

namespace Tessel::Framework::MatchGame {

// Sells one kind of booster for coins, three at a time.
class ToolBuyViewModel : public engine::ViewModelBase {
public:
    static constexpr int Quantity = 3;

    static bool IsOnSale(KnapItemType kind);
    // Throws for a kind that is not on sale. `enterPoint` is "home" or "level".
    ToolBuyViewModel(KnapItemType kind, std::string enterPoint);

    void OnShow() const;
    void OnHide() const;

    const KnapItemType PreToolType;
    const std::string EnterPoint;
    engine::Property<std::string> TitleText, BuyText, TipText, PromptText;
    engine::Property<int> CoinNum;
    ClickCommand BuyCommand{this, &ToolBuyViewModel::Buy};
    engine::InteractionRequest DismissRequest;
    ClickCommand CloseCommand{DismissRequest};

private:
    void Buy();
    void ReportCoinUsed() const;
};

} // namespace Tessel::Framework::MatchGame
