#include "board/model/boosters/EliminatePrePropTransverter.h"

#include "engine/core/Random.h"

namespace EliminateModule {

const std::vector<EliminateItemType>& EliminatePrePropTransverter::ToEliminateItemTypes() {
    ClearCache();
    TransformAllPrePropToItems();
    if (Watched())
        AddExtraPrePropsWithWatched();
    return preItemTypes;
}

std::vector<EliminateItemType> EliminatePrePropTransverter::PrePropToItems(PrePropType booster) {
    const bool isUpright = engine::Random::Range(0, 100) % 2 == 0;
    switch (booster) {
    case PrePropType::Exchange: return {EliminateItemType::Exchange};
    case PrePropType::Line: return {isUpright ? EliminateItemType::Vertical : EliminateItemType::Horizon};
    case PrePropType::Bomb: return {EliminateItemType::Bomb};
    default: return {};
    }
}

void EliminatePrePropTransverter::TransformAllPrePropToItems() {
    for (const auto booster : eliminatePrePropData.SelectedPreProps())
        Append(booster);
}

void EliminatePrePropTransverter::AddExtraPrePropsWithWatched() {
    const auto& entries = eliminatePrePropData.PrePropRandomDatas();
    if (entries.empty())
        return;
    int sum = 0;
    for (const auto& entry : entries)
        sum += entry.probability;
    int remainder = engine::Random::Range(0, sum);
    const auto drawn =
        std::ranges::find_if(entries, [&](const auto& entry) { return (remainder -= entry.probability) < 0; });
    Append(static_cast<PrePropType>((drawn != entries.end() ? *drawn : entries.front()).prePropType));
}

void EliminatePrePropTransverter::Append(PrePropType booster) {
    for (const auto kind : PrePropToItems(booster))
        preItemTypes.push_back(kind);
}

} // namespace EliminateModule
