#pragma once

#include "economy/shop/BankPurchaseItem.h"

namespace Tessel::Framework::MatchGame {

// A gift pack: its picture and name, its coins and hours of infinite lives, and a slot for each booster.
class BankSpreeView : public BankPurchaseItem {
public:
    float Height() const override { return 525; }
    void Initialize(const StorePackageRow& package) override;
    void Show() override;

    void Describe(engine::Fields& fields) override;

private:
    // A place for one pack, hidden while it has none.
    struct Award {
        void Describe(engine::Fields& fields);
        void Show(const KnapsackItemRow& pack, std::string text) const;

        engine::Handle<engine::Object> root;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> count;
    };

    void SetSpreeInfo();
    void InitializeInPurchaseItems();
    void ShowInfiniteTime();
    void AfterShow() override;
    void BeforeHide() override;

    engine::Handle<engine::Text> spreeTitle, spreeTagText;
    engine::Handle<engine::Image> spreeIcon, spreeTag;
    engine::Handle<engine::Object> effectGo;
    Award coinAward, infiniteAward;
    int infiniteMinutes = 0;
    std::vector<Award> spreeAwards;
};

} // namespace Tessel::Framework::MatchGame
