/*
 * Fills the entry of a gift pack in two stages. Initialize sets what does not depend on the
 * language: the pictures, whether the tag is visible and which award places are in use. Show then
 * words the title, the tag and the infinite time, reading the row and the minutes that Initialize
 * kept, so Initialize has to come first. AfterShow turns the effect on and BeforeHide turns it
 * off.
 */
#include "economy/shop/BankSpreeView.h"

#include "economy/inventory/KnapsackItemData.h"
#include "economy/shop/StorePackageData.h"
#include "engine/core/Strings.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/language/ViewModuleExtension.h"
#include "shell/time/TimeUtil.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(BankSpreeView);

void BankSpreeView::Describe(Fields& fields) {
    BankPurchaseItem::Describe(fields);
    fields.Required("spreeTitle", spreeTitle);
    fields.Required("spreeIcon", spreeIcon);
    fields.Required("spreeTag", spreeTag);
    fields.Required("spreeTagText", spreeTagText);
    fields.Required("effectGo", effectGo);
    fields.Required("coinAward", coinAward);
    fields.Required("infiniteAward", infiniteAward);
    fields.Required("spreeAwards", spreeAwards);
}

void BankSpreeView::Award::Describe(Fields& fields) {
    fields.Required("root", root);
    // Both children are looked up by name under root, so root has to be bound first.
    icon = root->Find("Icon")->Get<Image>();
    count = root->Find("Count")->Get<Text>();
}

void BankSpreeView::Award::Show(const KnapsackItemRow& pack, std::string text) const {
    root->SetActive(true);
    ShowIcon(*icon, pack.icon);
    count->SetText(std::move(text));
}

void BankSpreeView::Initialize(const StorePackageRow& package) {
    BankPurchaseItem::Initialize(package);
    ShowIcon(*spreeIcon, package.Icon);
    ShowIcon(*spreeTag, package.LabelIcon);
    // The tag is visible only if it ended up with a sprite, and SetSpreeInfo later reads this
    // state to decide whether to word it.
    spreeTag->Owner().SetActive(static_cast<bool>(spreeTag->GetSprite()));
    InitializeInPurchaseItems();
}

void BankSpreeView::InitializeInPurchaseItems() {
    // Award::Show only ever activates a place, so all of them are hidden first and those without a
    // pack stay hidden.
    coinAward.root->SetActive(false);
    infiniteAward.root->SetActive(false);
    for (const Award& award : spreeAwards)
        award.root->SetActive(false);

    auto slot = spreeAwards.begin();
    // The slots fill in pack order: with two slots, a package of coins and three boosters shows
    // the coins and the first two boosters.
    for (const KnapsackItemRow* pack : Packs()) {
        if (pack->Kind() == KnapItemType::Coin)
            coinAward.Show(*pack, std::to_string(pack->count));
        else if (pack->Kind() == KnapItemType::InfiniteLife) {
            // The text stays empty here because ShowInfiniteTime words it from infiniteMinutes.
            infiniteAward.Show(*pack, {});
            infiniteMinutes = pack->count;
        } else if (slot != spreeAwards.end())
            (slot++)->Show(*pack, std::to_string(pack->count));
    }
}

// Worded at every showing, as the name is, so that the shop that is kept follows a change of language.
void BankSpreeView::ShowInfiniteTime() {
    if (!infiniteAward.root->IsActiveSelf())
        return;
    infiniteAward.count->SetText(TimeUtil::GetMinutesText(infiniteMinutes));
    constexpr float roomForIcon = 92;
    // Read after the new text is set, as the place is sized to it: a text 120 wide gives a place
    // 212 wide.
    const float textWidth = infiniteAward.count->Owner().Size().x;
    infiniteAward.root->SetSize({textWidth + roomForIcon, infiniteAward.root->Size().y});
}

void BankSpreeView::Show() {
    BankItem::Show();
    SetSpreeInfo();
}

void BankSpreeView::SetSpreeInfo() {
    spreeTitle->SetText(ViewModuleExtension::GetLocalText(ItemData()->Name));
    // A backslash in the localized text stands for a line break.
    if (spreeTag->Owner().IsActiveSelf())
        spreeTagText->SetText(ReplaceAll(ViewModuleExtension::GetLocalText(ItemData()->LabelText), "\\", "\n"));
    ShowInfiniteTime();
}

void BankSpreeView::AfterShow() {
    effectGo->SetActive(true);
}

void BankSpreeView::BeforeHide() {
    effectGo->SetActive(false);
}

} // namespace Tessel::Framework::MatchGame
