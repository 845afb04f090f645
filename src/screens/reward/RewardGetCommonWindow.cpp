/*
 * Shows the rewards as cards in two rows and reveals them one by one. OnBind ties the model's list
 * to Additem and ResetItem; OnShow then has the model refill that list, which builds the cards,
 * and starts the reveal. The window can't be closed by its button until the reveal is over. A
 * dismiss request hides the cards and then the window.
 */
#include "screens/reward/RewardGetCommonWindow.h"

#include "economy/inventory/KnapsackItemView.h"
#include "economy/inventory/KnapsackItemViewModel.h"
#include "engine/ui/Button.h"
#include "screens/reward/RewardGetCommonViewModel.h"
#include "shell/audio/AudioServiceExtension.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(RewardGetCommonWindow);

void RewardGetCommonWindow::Describe(Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    fields.Required("bgBtn", bgBtn);
    fields.Required("tapToContinueText", tapToContinueText);
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("KnapItemContainer_1", KnapItemContainer_1);
    fields.Required("KnapItemContainer_2", KnapItemContainer_2);
}

void RewardGetCommonWindow::OnBind() {
    auto& model = Model<RewardGetCommonViewModel>();
    model.Init();
    Bind(bgBtn, model.CloseCommand);
    BindList(model.KnapsackItemViewModels, std::bind_front(&RewardGetCommonWindow::Additem, this),
             [this] { ResetItem(); });
    Bind(model.DismissRequest, [this] { OnDismissRequest(); });
}

void RewardGetCommonWindow::OnShow() {
    // The cards have to exist before they are counted, and it is this call that creates them
    // through the bound list.
    Model<RewardGetCommonViewModel>().Reset();
    // One or two rewards would look lost at the size at which seven fit.
    const std::size_t count = knapsackItemViews.size();
    // Only the first row is scaled, since one or two cards never reach the second.
    KnapItemContainer_1->SetLocalScale(count == 1 ? 1.7f : count == 2 ? 1.4f : 1.0f);
    // Stops a reveal left from an earlier show: its cards have just been replaced, and it would
    // also unlock closing too soon.
    appearance.Stop();
    appearance = StartRoutine(Appear());
}

void RewardGetCommonWindow::Additem(int index, const std::shared_ptr<KnapsackItemViewModel>& item) {
    constexpr int inFirstRow = 3;
    // Indexes 0 to 2 go to the first row and the rest to the second, so five rewards split into 3
    // and 2.
    const auto row = index < inFirstRow ? KnapItemContainer_1 : KnapItemContainer_2;
    // Needed for the second row, which ResetItem switches off so that it stays hidden when three
    // cards or fewer follow.
    row->SetActive(true);
    const auto view = itemTemplate.Instantiate(row)->Get<KnapsackItemView>();
    view->SetDataContext(item);
    // Cards start hidden and wait for Appear to show them.
    view->HideAnimation();
    knapsackItemViews.push_back(view);
}

void RewardGetCommonWindow::ResetItem() {
    // The member is emptied before the cards are destroyed, so it holds no handle to a destroyed
    // card.
    for (const auto& view : std::exchange(knapsackItemViews, {}))
        view->Owner().DestroyNow();
    KnapItemContainer_2->SetActive(false);
}

Routine RewardGetCommonWindow::Appear() {
    SetClosable(false);
    co_await NextFrame();
    co_await Seconds(0.075f);
    AudioServiceExtension::PlayReward();
    for (const auto& view : knapsackItemViews) {
        view->ShowAnimation();
        // Staggers the cards by a frame each; with five, closing unlocks after 0.175 seconds of
        // waiting and about six frames.
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    SetClosable(true);
}

void RewardGetCommonWindow::SetClosable(bool closable) {
    bgBtn->SetInteractable(closable);
    tapToContinueText->SetActive(closable);
}

void RewardGetCommonWindow::OnDismissRequest() {
    for (const auto& view : knapsackItemViews)
        view->HideAnimation();
    Dismiss();
}

} // namespace Tessel::Framework::MatchGame
