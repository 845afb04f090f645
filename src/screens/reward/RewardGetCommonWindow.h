#pragma once

#include "engine/scene/Template.h"
#include "shell/windows/MatchGameWindowBase.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

class KnapsackItemView;
class KnapsackItemViewModel;

// The reward window. The rewards pop in one after another, in up to two rows; after that a tap anywhere closes it.
class RewardGetCommonWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnBind() override;
    void OnShow() override;
    void OnDismissRequest();
    void Additem(int index, const std::shared_ptr<KnapsackItemViewModel>& item);
    void ResetItem();
    engine::Routine Appear();
    void SetClosable(bool closable);

    engine::Handle<engine::Button> bgBtn;
    engine::Handle<engine::Object> tapToContinueText, KnapItemContainer_1, KnapItemContainer_2;
    engine::Template itemTemplate;
    std::vector<engine::Handle<KnapsackItemView>> knapsackItemViews;
    engine::RoutineHandle appearance;
};

} // namespace Tessel::Framework::MatchGame
