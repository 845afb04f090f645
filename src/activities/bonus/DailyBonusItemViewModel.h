#pragma once

#include "activities/bonus/DailyBonusData.h"
#include "economy/inventory/KnapsackItemViewModel.h"
#include "engine/mvvm/ViewModelBase.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Tessel::Framework::MatchGame {

// One day of the seven-day window. It does not change while the window is open.
class DailyBonusItemViewModel : public engine::ViewModelBase {
public:
    DailyBonusItemViewModel(const DailyBonusRow& row, DailyBonusData::EarnType earnType);

    const int Day;
    const DailyBonusData::EarnType EarnTypeVM;
    const engine::Sprite UnavailableDayIcon;
    std::vector<std::shared_ptr<KnapsackItemViewModel>> ReceivedItemViewModel;
};

} // namespace Tessel::Framework::MatchGame
