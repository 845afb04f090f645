/*
 * Binds one cell's icon, count text and count visibility to its view model, and plays the show and
 * hide animations on request.
 */
#include "economy/inventory/KnapsackItemView.h"

#include "economy/inventory/KnapsackItemViewModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(KnapsackItemView);

void KnapsackItemView::Describe(Fields& fields) {
    fields.Required("ImageItemIcon", ImageItemIcon);
    fields.Required("Count", Count);
    fields.Required("ItemCountGameObj", ItemCountGameObj);
    fields("animator", animator);
}

void KnapsackItemView::OnBind() {
    const auto& model = Model<KnapsackItemViewModel>();
    BindSprite(ImageItemIcon, model.CurrentIcon);
    // Derived from both properties, so the pattern and the number are always worded together:
    // "x{0}" with 5 reads "x5".
    BindText(Count, Derived([](const std::string& format, int count) { return FormatText(format, count); },
                            model.CountFormat, model.ItemCount));
    // Hides the whole count object, not just its text.
    BindActive(ItemCountGameObj, model.ShowItemCount);
}

void KnapsackItemView::ShowAnimation() {
    // The animator is an optional field, so it may be empty here.
    if (animator)
        animator->CrossFade("show", 0);
}

void KnapsackItemView::HideAnimation() {
    if (animator)
        animator->CrossFade("hide", 0);
}

} // namespace Tessel::Framework::MatchGame
