#pragma once

#include "engine/mvvm/Property.h"
#include "engine/mvvm/ViewModelBase.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Tessel::Framework::MatchGame {

struct KnapsackItemRow;

// What one cell shows of an item pack.
class KnapsackItemViewModel : public engine::ViewModelBase {
public:
    // `specialFormat` words the count ("{0}", "x{0}") of anything but infinite lives, which read "30 min" or "2 h" in
    // the units of the player's language.
    void Init(const KnapsackItemRow& pack, std::string specialFormat);

    engine::Property<engine::Sprite> CurrentIcon;
    engine::Property<std::string> CountFormat;
    engine::Property<int> ItemCount;
    engine::Property<bool> ShowItemCount;
};

} // namespace Tessel::Framework::MatchGame
