#pragma once

#include "economy/inventory/KnapsackItemData.h"
#include "engine/mvvm/Messenger.h"
#include "engine/mvvm/ObservableList.h"
#include "engine/mvvm/ViewModelBase.h"
#include "shell/ui/ClickCommand.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tessel::Framework::MatchGame {

class KnapsackItemViewModel;

// What the player has just received, with the packs of one kind added up, and what is to follow when it was seen.
class RewardGetCommonViewModel : public engine::ViewModelBase {
public:
    RewardGetCommonViewModel(const std::vector<const KnapsackItemRow*>& items, bool openLevelWindow,
                             std::function<void()> onWindowHide);

    // A reward that replaces another in the open window owes what that one would have done on closing.
    void TakeOver(RewardGetCommonViewModel& replaced);
    // Has the home screen, if it is there, listen for the coins.
    void Init();
    // Lists the rewards anew and announces the coins among them.
    void Reset();
    // One for each kind, in the order of first appearance.
    const std::vector<KnapsackItemRow>& Rewards() const { return rewards; }

    engine::ObservableList<std::shared_ptr<KnapsackItemViewModel>> KnapsackItemViewModels;
    ClickCommand CloseCommand{this, &RewardGetCommonViewModel::Close};
    engine::InteractionRequest DismissRequest;
    engine::Messenger Messager;

private:
    void ItemGather(const std::vector<const KnapsackItemRow*>& items);
    void Close();

    std::vector<KnapsackItemRow> rewards;
    bool openLevelWindow;
    std::vector<std::function<void()>> onWindowHide;
};

} // namespace Tessel::Framework::MatchGame
