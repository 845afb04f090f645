#pragma once

#include "engine/mvvm/View.h"

namespace engine {
class Animator;
}

namespace Tessel::Framework::MatchGame {

// One cell with an item pack's icon and count. It shows the KnapsackItemViewModel that is set as its data context.
class KnapsackItemView : public engine::View {
public:
    // A cell without an animator ignores these two.
    void ShowAnimation();
    void HideAnimation();

    // "ImageItemIcon", "Count", "ItemCountGameObj" and, optionally, "animator".
    void Describe(engine::Fields& fields) override;

private:
    void OnBind() override;

    engine::Handle<engine::Image> ImageItemIcon;
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Object> ItemCountGameObj;
    engine::Handle<engine::Animator> animator;
};

} // namespace Tessel::Framework::MatchGame
