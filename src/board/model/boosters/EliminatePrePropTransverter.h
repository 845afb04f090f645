#pragma once

#include "board/model/boosters/EliminatePrePropData.h"
#include "board/model/level/EliminateItemType.h"

namespace EliminateModule {

// Turns a record of boosters into the special pieces to put on the board.
class EliminatePrePropTransverter {
public:
    explicit EliminatePrePropTransverter(EliminatePrePropData data = {}) : eliminatePrePropData(std::move(data)) {}

    // Draws anew on every call, and refills the same list.
    const std::vector<EliminateItemType>& ToEliminateItemTypes();
    static std::vector<EliminateItemType> PrePropToItems(PrePropType booster);

    // The part of the record that stands on the board, given which pieces of the last list were placed: a booster
    // whose pieces were all placed.
    EliminatePrePropData PlacedOf(const std::vector<bool>& placedPieces) const;

    bool IsInvalidPrePropData() const { return eliminatePrePropData.SelectedPreProps().empty(); }
    bool Watched() const { return eliminatePrePropData.IsWatch(); }
    void ClearCache() {
        preItemTypes.clear();
        piecesPerBooster.clear();
    }

private:
    void TransformAllPrePropToItems();
    void AddExtraPrePropsWithWatched();
    void Append(PrePropType booster);

    EliminatePrePropData eliminatePrePropData;
    std::vector<EliminateItemType> preItemTypes;
    std::vector<std::size_t> piecesPerBooster; // of the chosen boosters, in order, then of the drawn one
};

} // namespace EliminateModule
