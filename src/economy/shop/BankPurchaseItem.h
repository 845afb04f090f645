#pragma once

#include "economy/shop/BankItem.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

struct KnapsackItemRow;

// An entry that sells a store package.
class BankPurchaseItem : public BankItem {
public:
    const StorePackageRow* ItemData() const override { return itemData; }
    virtual void Initialize(const StorePackageRow& package);
    engine::Event<>& OnBuyButtonClick();

    // "buyButton", "priceText".
    void Describe(engine::Fields& fields) override;

protected:
    // What the package holds, in order.
    std::vector<const KnapsackItemRow*> Packs() const;
    static void ShowIcon(engine::Image& image, int spriteId);

    engine::Handle<engine::Button> buyButton;

private:
    const StorePackageRow* itemData = nullptr;
    engine::Handle<engine::Text> priceText;
};

} // namespace Tessel::Framework::MatchGame
