/*
 * Turns the chosen boosters, then the drawn one if a video was watched, into one flat list of
 * pieces, and notes how many pieces each booster gave. PlacedOf walks those counts in the same
 * order to map placed pieces back to boosters, so it needs an earlier ToEliminateItemTypes with no
 * ClearCache in between.
 */
#include "board/model/boosters/EliminatePrePropTransverter.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <utility>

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
    // Weights 20, 30 and 50 with a remainder of 45 leave 25, then -5, so the second entry is
    // drawn.
    const auto drawn =
        std::ranges::find_if(entries, [&](const auto& entry) { return (remainder -= entry.probability) < 0; });
    Append(static_cast<PrePropType>((drawn != entries.end() ? *drawn : entries.front()).prePropType));
}

void EliminatePrePropTransverter::Append(PrePropType booster) {
    const auto pieces = PrePropToItems(booster);
    preItemTypes.insert(preItemTypes.end(), pieces.begin(), pieces.end());
    // Noted even when it is 0, to keep the counts in step with the boosters.
    piecesPerBooster.push_back(pieces.size());
}

EliminatePrePropData EliminatePrePropTransverter::PlacedOf(const std::vector<bool>& placedPieces) const {
    std::size_t next = 0;
    // Each call moves `next` past one booster's pieces, so boosters must be asked about in order
    // and once each. With counts 1 and 1 and flags true, false, the first is kept and the second
    // dropped. A booster whose range runs past the flags is not placed.
    const auto isPlaced = [&](std::size_t booster) {
        const std::size_t first = std::exchange(next, next + piecesPerBooster[booster]);
        return next <= placedPieces.size() &&
               std::all_of(placedPieces.begin() + first, placedPieces.begin() + next, std::identity());
    };
    const auto& chosen = eliminatePrePropData.SelectedPreProps();
    std::vector<PrePropType> placed;
    for (std::size_t booster = 0; booster < chosen.size(); ++booster)
        if (isPlaced(booster))
            placed.push_back(chosen[booster]);
    // With no draw to make there is nothing to wait for.
    const bool watched = Watched() && (piecesPerBooster.size() == chosen.size() || isPlaced(chosen.size()));
    return {std::move(placed), eliminatePrePropData.PrePropRandomDatas(), watched};
}

} // namespace EliminateModule
