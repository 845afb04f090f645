#pragma once

#include "engine/mvvm/ViewModelBase.h"
#include "engine/render/Sprite.h"

namespace Tessel::Framework::MatchGame {

struct KnapsackItemRow;

// One item of the package on offer.
class OnSaleItemViewModel : public engine::ViewModelBase {
public:
    OnSaleItemViewModel(const KnapsackItemRow& pack, bool showAdd);

    const engine::Sprite Icon;
    const std::string CountStr;
    const bool AddGoEnable; // a plus sign follows it
};

} // namespace Tessel::Framework::MatchGame
