// The boosters: special pieces placed before the level, the hammer and the cross.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using enum EliminateItemType;

namespace {

// These stop the hammer, whatever lies below them.
bool RefusesHammer(const EliminateItem& item) {
    constexpr EliminateItemType refusing[] = {Grass,       Shooter,   Scallop,     DevilAngel, DoughNut,
                                              PlaceHolder, DoughNut1, TrainTarget, BigCake};
    return std::ranges::count(refusing, item.GetItemType()) > 0;
}

bool BreaksUnderHammer(const EliminateItem& item) {
    return !RefusesHammer(item) && (item.EnableDestroy(All) || item.EnableDestroy(UseProp));
}

ItemHandle ItemBelow(ItemHandle item) {
    const auto& slots = item->GetContainGrid()->GetAllItems();
    for (int layer = Index(item->GetItemLayer()) - 1; layer >= 0; --layer)
        if (slots[layer])
            return slots[layer];
    return nullptr;
}

} // namespace

std::vector<bool> EliminateReact::SetPreProps(const GridList& grids, std::span<const Kind> specials) {
    std::vector<bool> placed(specials.size());
    for (std::size_t i = 0; i < std::min(grids.size(), specials.size()); ++i) {
        const Kind colour = manager->GetGridMatchType(grids[i], Match1);
        if (const ItemHandle special = TryInstantiatePropGo(specials[i], colour)) {
            ReplaceItem(grids[i], special);
            special->Born(true);
            placed[i] = true;
        } else {
            engine::Log::Error("PreProp生成Prop失败，preProp:{}, matchType:{}", engine::EnumName(specials[i]),
                               engine::EnumName(colour));
        }
    }
    return placed;
}

bool EliminateReact::TryHammerDestroyOneGridItem(GridHandle grid, bool shouldExecute) {
    for (int layer = Index(EliminateLayer::Top); layer >= 0; --layer) {
        const ItemHandle item = grid->GetAllItems()[layer];
        if (!item)
            continue;
        if (RefusesHammer(*item))
            return false;
        const bool isSpecial = EliminateRule::IsPropType(item->GetItemType());
        if (!isSpecial && !BreaksUnderHammer(*item))
            continue;
        if (shouldExecute)
            isSpecial ? HammerFireSpecial(item) : HammerDestroyNormalAction(item);
        return true;
    }
    return false;
}

void EliminateReact::HammerFireSpecial(ItemHandle item) {
    using enum EliminateReactType;
    switch (EliminateRule::ReturnUnifiedType(item->GetItemType())) {
    case Missle: StartPropReaction(NO_DELAY, {.reactType = missle, .propItem = item}); break;
    case Bomb: StartPropReaction(NO_DELAY, {.reactType = doubleBomb, .propItem = item}); break;
    case Horizon: LineReaction(Axis::Row, {.reactType = horizon, .propItem = item}); break;
    case Vertical: LineReaction(Axis::Column, {.reactType = vertical, .propItem = item}); break;
    default:
        if (const auto react = ReactionAlone(item); react.reactType == exchangeBall)
            ExchangeBallReaction(react, NO_DELAY);
        break;
    }
}

void EliminateReact::HammerDestroyNormalAction(ItemHandle item) {
    ItemList struck{item};
    // The blow goes through a piece to what it stands on, if that takes hits at all: grass would vanish while its turf
    // still shows, and count for the target again when it grows back. Only special pieces have a blast of their own to
    // show, and the hammer fires those instead, so a plain strike shows none.
    if (const ItemHandle below = item->EnableMatch() ? ItemBelow(item) : nullptr; below && BreaksUnderHammer(*below))
        struck.push_back(below);
    for (const auto& one : struck) {
        const int life = one->LifeIndex();
        if (one->NormalDestroy(IsCollectTarget(one), None))
            TryCollectTarget(one, life, false);
    }
}

void EliminateReact::CrossReaction(GridHandle grid) {
    FireLine(Axis::Row, Match1, grid->Place(), true);
    FireLine(Axis::Column, Match2, grid->Place(), true);
}

} // namespace EliminateModule
