#pragma once

#include "engine/mvvm/ViewModelBase.h"
#include "engine/render/Sprite.h"

namespace Tessel::Framework::MatchGame {

// One target of a level, as the level-start panel and the level failed window list it.
class ElementViewModel : public engine::ViewModelBase {
public:
    ElementViewModel(bool enable, engine::Sprite icon, int count)
        : Enable(enable), Sprite(std::move(icon)), Num(std::max(count, 0)) {}

    // The board's own icon for letters is not made for a window, which brings its own.
    engine::Sprite Picture(const engine::Sprite& letterImage) const {
        return Sprite.Get().Name() == "letter" ? letterImage : Sprite.Get();
    }

    engine::Property<bool> Enable;
    engine::Property<engine::Sprite> Sprite;
    engine::Property<int> Num;
    // How many the level asked for at its start.
    engine::Property<int> OrginNum;
};

using ElementList = engine::ObservableList<std::shared_ptr<ElementViewModel>>;

} // namespace Tessel::Framework::MatchGame
