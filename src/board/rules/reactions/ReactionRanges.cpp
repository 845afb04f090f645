/*
 * Supplies the cells that bombs and missiles reach, as offsets from the centre with a delay and a
 * push for each. Bomb areas are built from square tables, while missile areas are written out by
 * hand. Nothing is kept between calls: each returns a fresh list, which WithGrass can then mark.
 */
#include "board/rules/reactions/ReactionRanges.h"

namespace EliminateModule {
namespace {

// Each table is a square around the centre, with its top row first.
constexpr float BOMB_DELAYS[3][3] = {{0.2f, 0.2f, 0.2f}, {0.2f, 0.15f, 0.2f}, {0.2f, 0.2f, 0.2f}};
// The push depends on the column alone, so the cells straight above and below the centre get 0
// too.
constexpr float BOMB_WAVES_BY_COLUMN[3] = {1, 0, 1};

constexpr float BIG_BOMB_DELAYS[5][5] = {{0.3f, 0.25f, 0.25f, 0.25f, 0.3f},
                                         {0.25f, 0.2f, 0.2f, 0.2f, 0.25f},
                                         {0.25f, 0.2f, 0.15f, 0.2f, 0.25f},
                                         {0.25f, 0.2f, 0.2f, 0.2f, 0.25f},
                                         {0.3f, 0.25f, 0.25f, 0.25f, 0.3f}};
constexpr float BIG_BOMB_WAVES_BY_COLUMN[5] = {0.8f, 1, 0, 1, 0.8f};

// Side is deduced from the table and must be odd to have a centre. With Side 5, row 0 and column 0
// give the offset {2, -2}, and row 2 and column 2 give {0, 0}.
template <int Side>
EliminateReactionRangeInfo Square(const float (&delays)[Side][Side], const float (&wavesByColumn)[Side]) {
    EliminateReactionRangeInfo area;
    for (int row = 0; row < Side; ++row)
        for (int column = 0; column < Side; ++column)
            area.push_back({{Side / 2 - row, column - Side / 2}, delays[row][column], wavesByColumn[column]});
    return area;
}

} // namespace

EliminateReactionRangeInfo GetReactionRangeInfo(EliminateReactType type) {
    switch (type) {
    case EliminateReactType::bomb:
    case EliminateReactType::doubleBomb: return Square(BOMB_DELAYS, BOMB_WAVES_BY_COLUMN);
    case EliminateReactType::bigDoubleBomb:
    case EliminateReactType::bomb5x5: return Square(BIG_BOMB_DELAYS, BIG_BOMB_WAVES_BY_COLUMN);
    default: return {};
    }
}

EliminateReactionRangeInfo MissleRange() {
    return {{{1, 0}, 0, 1}, {{0, -1}, 0, 1}, {{0, 0}, 0, 0}, {{0, 1}, 0, 1}, {{-1, 0}, 0, 1}};
}

EliminateReactionRangeInfo TrippleMissleRange() {
    return {{{1, -1}, 0, 0.8f},  {{1, 0}, 0, 1},  {{1, 1}, 0, 0.8f}, //
            {{0, -1}, 0, 1},     {{0, 0}, 0, 0},  {{0, 1}, 0, 1},    //
            {{-1, -1}, 0, 0.8f}, {{-1, 0}, 0, 1}, {{-1, 1}, 0, 0.8f}};
}

EliminateReactionRangeInfo WithGrass(EliminateReactionRangeInfo area, bool spreadsGrass) {
    for (auto& cell : area)
        cell.spreadsGrass = spreadsGrass;
    return area;
}

} // namespace EliminateModule
