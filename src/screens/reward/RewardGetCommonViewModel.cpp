/*
 * Gathers received packs into one row per type, lists them as cells and runs what is owed once the
 * window closes. Init has to come before Reset, or the home screen would miss the coin messages
 * that Reset publishes. Close hands over each duty once, and TakeOver moves the duties of a
 * replaced model into this one.
 */
#include "screens/reward/RewardGetCommonViewModel.h"

#include "economy/inventory/CoinGetMessage.h"
#include "economy/inventory/ItemCount.h"
#include "economy/inventory/KnapsackItemViewModel.h"
#include "screens/home/MainMenuViewModel.h"
#include "screens/home/MainMenuWindow.h"
#include "shell/GameStart.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame {

RewardGetCommonViewModel::RewardGetCommonViewModel(const std::vector<const KnapsackItemRow*>& items,
                                                   bool openLevelWindow, std::function<void()> onHide)
    : openLevelWindow(openLevelWindow) {
    // Empty callbacks are kept out here because Close calls each one without a check.
    if (onHide)
        onWindowHide.push_back(std::move(onHide));
    ItemGather(items);
}

void RewardGetCommonViewModel::ItemGather(const std::vector<const KnapsackItemRow*>& items) {
    for (const KnapsackItemRow* pack : items) {
        if (!pack)
            continue;
        // Packs of 50, 1 and 30, the first and last of the same type, become rows of 80 and 1. The
        // sum is made in 64 bits, so it can't overflow before ClampCount sees it.
        if (const auto same = std::ranges::find(rewards, pack->typeID, &KnapsackItemRow::typeID); same != rewards.end())
            same->count = ClampCount(std::int64_t{same->count} + pack->count);
        else
            rewards.push_back(*pack);
    }
}

void RewardGetCommonViewModel::TakeOver(RewardGetCommonViewModel& replaced) {
    // The duties are taken out of the replaced model, so its own Close can't carry them out a
    // second time.
    openLevelWindow |= std::exchange(replaced.openLevelWindow, false);
    const auto earlier = std::exchange(replaced.onWindowHide, {});
    // Older callbacks go first: A and B taken over by a model with C run as A, B, C.
    onWindowHide.insert(onWindowHide.begin(), earlier.begin(), earlier.end());
}

void RewardGetCommonViewModel::Init() {
    const auto window = MainMenuWindow::Instance();
    if (!window || rewards.empty())
        return;
    MainMenuViewModel& home = window->ViewModel();
    home.SetSubForCoinGet(Messager.Subscribe<CoinGetMessage>(
        engine::WhileAlive(&home, [&home](const CoinGetMessage& message) { home.OnCoinGet(message); })));
}

void RewardGetCommonViewModel::Reset() {
    // Cleared first, so that showing the window again doesn't list the rewards twice.
    KnapsackItemViewModels.Clear();
    for (const KnapsackItemRow& reward : rewards) {
        const auto cell = std::make_shared<KnapsackItemViewModel>();
        cell->Init(reward, "{0}");
        KnapsackItemViewModels.Add(cell);
        if (reward.Kind() == KnapItemType::Coin)
            Messager.Publish(CoinGetMessage{this, 0});
    }
}

void RewardGetCommonViewModel::Close() {
    DismissRequest.Raise();
    if (std::exchange(openLevelWindow, false))
        GameStart::Instance().OpenLevelWindow(nullptr);
    // The list is emptied before the first callback runs, so closing again from within one repeats
    // nothing.
    for (const auto& callback : std::exchange(onWindowHide, {}))
        callback();
}

} // namespace Tessel::Framework::MatchGame
