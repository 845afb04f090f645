#pragma once

#include "engine/mvvm/Bundle.h"
#include "engine/mvvm/Property.h"
#include "engine/mvvm/ViewModelBase.h"
#include "shell/ui/ClickCommand.h"

#include <string>

namespace Tessel::Framework::MatchGame {

// The base of the view-models of all activity and promotion windows. Its window tells it of each step of its life.
class PromotionViewModel : public engine::ViewModelBase {
public:
    using Action = std::function<void()>;
    using TextProperty = engine::Property<std::string>;

    // Before the bindings are made.
    virtual void Init(const engine::Bundle&) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnDismiss() {}

    // A window that is kept for the next time hides; the others are dismissed.
    engine::InteractionRequest HideRequest;
    engine::InteractionRequest DismissRequest;

protected:
    static std::string LocalText(int id);
    // Runs a callback, if there is one, and forgets it.
    static void RunOnce(Action& callback);
};

} // namespace Tessel::Framework::MatchGame
