// What special pieces do, alone and in pairs.
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/rules/EliminateRule.h"
#include "engine/core/Log.h"

namespace EliminateModule {

using enum EliminateItemType;
using enum EliminateReactType;

namespace {

// Rows and columns are the kinds `Missle` to `Exchange`.
constexpr EliminateReactType PAIR_REACTIONS[5][5] = {
    {trippleMissle, verticalMissle, horizonMissle, bombMissle, missleBall},
    {verticalMissle, cross, cross, lineBomb, lineBall},
    {horizonMissle, cross, cross, lineBomb, lineBall},
    {bombMissle, lineBomb, lineBomb, bigDoubleBomb, bombBall},
    {missleBall, lineBall, lineBall, bombBall, ruinBall},
};
// Indexed by the distance from Missle, like the table above, so the order of those five kinds in
// the enum must match both. The pair table is symmetric: which piece was moved does not change the
// reaction.
constexpr EliminateReactType SINGLE_REACTIONS[5] = {missle, vertical, horizon, doubleBomb, exchangeBall};

constexpr int COLOUR_COUNT = MATCH_COLOURS.size();

bool IsPlainSpecial(EliminateItemType kind) {
    return IsBetween(kind, Missle, Exchange);
}

// A ReinforcedBomb lies outside the five kinds, so it fires alone and never forms a pair.
EliminateReactType ReactionAlone(EliminateItemType unified) {
    if (IsPlainSpecial(unified))
        return SINGLE_REACTIONS[unified - Missle];
    return unified == ReinforcedBomb ? bomb5x5 : none;
}

// A missing or busy piece takes no part.
EliminateItemType ReadyKind(ItemHandle item) {
    return item && !item->IsItemBusy() ? EliminateRule::ReturnUnifiedType(item->GetItemType()) : None;
}

} // namespace

EliminateReactInfo EliminateRule::Combine(ItemHandle toItem, ItemHandle fromItem, bool isDoubleTap) const {
    const Kind to = ReadyKind(toItem);
    const Kind from = ReadyKind(fromItem);
    if (to == None)
        return {};

    // Outside a pair, toItem leads if it can fire alone, otherwise fromItem gets its chance. For a
    // Bomb as toItem and a Missle as fromItem the Missle leads: it becomes propItem, the Bomb
    // becomes mixItem, and the reaction is bombMissle. Of two equal kinds fromItem leads, except
    // that with two colour balls toItem does.
    const bool isPair = IsPlainSpecial(to) && IsPlainSpecial(from);
    // Of a pair a colour ball leads, or else the smaller kind.
    const bool toLeads = isPair ? to == Exchange || (from != Exchange && to < from) : ReactionAlone(to) != none;
    EliminateReactInfo react;
    react.reactType = isPair ? PAIR_REACTIONS[to - Missle][from - Missle] : ReactionAlone(toLeads ? to : from);
    if (react.reactType == none)
        return react;

    react.propItem = toLeads ? toItem : fromItem;
    if (isPair || react.reactType == exchangeBall)
        react.mixItem = toLeads ? fromItem : toItem;
    // Two colour balls together need no target colour, so ruinBall skips the aiming.
    if (react.propItem->GetItemType() == Exchange && react.reactType != ruinBall)
        AimColourBall(react, isDoubleTap);
    else
        react.matchType = react.propItem->GetMatchItemType();
    return react;
}

// A ball beside a coloured piece aims at that colour. Alone, or paired with a colourless special
// piece, it passes None and so gets the most common colour. A double tap on a lone ball, or a swap
// with a colourless ordinary piece, finds no target.
void EliminateRule::AimColourBall(EliminateReactInfo& react, bool isDoubleTap) const {
    const bool isAlone = !react.mixItem;
    react.matchType = GetItemMatchTypeOrNone(react.mixItem);
    const bool hasNothingToAimAt = isAlone ? isDoubleTap : react.reactType == exchangeBall && react.matchType == None;
    if (!hasNothingToAimAt)
        react.exchangeGrids = GetExchangeGrids(react.matchType);
    if (react.exchangeGrids.empty()) {
        // propItem and mixItem stay filled in here, so only reactType tells that nothing fires.
        react.reactType = none;
        return;
    }
    // Read back from a chosen cell because matchType may have been None. With a colourless special
    // partner matchType stays None, and only exchangeType holds the colour.
    react.exchangeType = react.exchangeGrids.front()->GetMatchItem()->GetMatchItemType();
    if (isAlone)
        react.matchType = react.exchangeType;
}

GridList EliminateRule::GetExchangeGrids(Kind colour) const {
    if (colour == None)
        colour = RandomGetGridsMatchType();
    GridList found;
    for (const auto& grid : Grids()) {
        const auto piece = grid->GetMatchItem();
        const auto cover = grid->GetTopCoverItem();
        // Comparing match types brings in special pieces of the colour as well as plain ones. Of
        // the covers, only a virus keeps a cell out.
        if (piece && piece->GetMatchItemType() == colour && !(cover && IsVirus(cover->GetItemType())))
            found.push_back(grid);
    }
    return found;
}

// Nothing is drawn at random: the colour with the most plain pieces wins, and a tie goes to the
// one met first on the board. Counts of 12, 15 and 15 give the second colour.
EliminateItemType EliminateRule::RandomGetGridsMatchType() const {
    const auto colours = GetAllMatchItemTypes();
    if (colours.empty()) {
        // Not a fault: a big blast can clear every plain piece before a colour ball goes off.
        engine::Log::Info("【当前格子无可匹配元素，估计全被销毁了】");
        return None;
    }
    return *std::ranges::max_element(colours, {}, [this](Kind colour) {
        return std::ranges::count_if(Grids(), [colour](GridHandle grid) {
            return grid->GetMatchItem() && grid->GetMatchItem()->GetItemType() == colour;
        });
    });
}

// The coloured special pieces are numbered in the order of the plain ones, six of each.
EliminateItemType EliminateRule::ReturnUnifiedType(Kind kind) {
    // Missle1 + 8 gives 8 / 6 = 1, hence Missle + 1. Kinds outside the coloured range come back
    // unchanged.
    return IsBetween(kind, Missle1, Bomb6) ? Missle + (kind - Missle1) / COLOUR_COUNT : kind;
}

EliminateItemType EliminateRule::ReturnMatchCombineType(Kind propType, Kind matchType) {
    // The two kinds may come in either order. Two special kinds still end as None, because one of
    // them is then left in the colour's place.
    if (IsPlainSpecial(matchType))
        std::swap(propType, matchType);
    if (!IsPlainSpecial(propType) || (matchType != None && !IsColour(matchType)))
        return None;
    if (propType == Exchange || matchType == None)
        return propType;
    // The inverse of ReturnUnifiedType: Missle + 1 with Match1 + 2 gives Missle1 + 8. Exchange has
    // no coloured form and has already returned.
    return Missle1 + ((propType - Missle) * COLOUR_COUNT + (matchType - Match1));
}

bool EliminateRule::IsPropType(Kind kind) {
    return IsPlainSpecial(ReturnUnifiedType(kind));
}

bool EliminateRule::IsUniDirectionCombine(const EliminateReactInfo& combination) {
    // Two bombs, or a colour ball with another kind of special piece, are not listed and so change
    // places.
    constexpr EliminateReactType merging[] = {trippleMissle, cross,    horizonMissle, verticalMissle,
                                              bombMissle,    lineBomb, ruinBall};
    return std::ranges::count(merging, combination.reactType) > 0;
}

EliminateItemType EliminateRule::GetItemMatchTypeOrNone(ItemHandle item) {
    return item && IsColour(item->GetMatchItemType()) ? item->GetMatchItemType() : None;
}

} // namespace EliminateModule
