/*
 * Reads a list of scores by item kind and looks kinds up in it, falling back to a default score.
 */
#include "board/play/results/ItemScoreConfig.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

void ItemScore::Describe(Fields& f) {
    f.Required("itemType", itemType);
    f.Required("score", score);
}

void ItemScoreConfig::Describe(Fields& f) {
    f("itemScores", itemScores);
    f("defaultScore", defaultScore);
}

int ItemScoreConfig::GetItemScore(EliminateItemType kind) const {
    // The first match wins, so a later duplicate of a kind has no effect.
    const auto listed = std::ranges::find(itemScores, kind, &ItemScore::itemType);
    return listed == itemScores.end() ? defaultScore : listed->score;
}

} // namespace EliminateModule
