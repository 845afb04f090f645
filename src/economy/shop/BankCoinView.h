#pragma once

#include "economy/shop/BankPurchaseItem.h"

namespace Tessel::Framework::MatchGame {

// A row of coins: a coin pack to buy, or the coins that a video earns.
class BankCoinView : public BankPurchaseItem {
public:
    enum class ViewType { Coin, Video };

    float Height() const override { return 181; }
    void Initialize(const StorePackageRow& package) override;
    void InitializeCoinView(const KnapsackItemRow& pack);
    void SetType(ViewType value);
    // The tag that promises the coins a second time; the video entry never has it.
    void SetExtraCoinTagActive(bool active);
    void Show() override;
    engine::Event<>& OnVideoButtonClick();

    void Describe(engine::Fields& fields) override;

private:
    ViewType type = ViewType::Coin;
    engine::Handle<engine::Text> coinText, extraCoinText, videoText;
    engine::Handle<engine::Object> extraCoinTag;
    engine::Handle<engine::Image> coinIcon;
    engine::Handle<engine::Button> videoButton;
};

} // namespace Tessel::Framework::MatchGame
