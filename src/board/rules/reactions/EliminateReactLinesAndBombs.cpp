// Line pieces and bombs.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

namespace {

// Stands for a beam that no stopper cuts short.
constexpr float ENDLESS_BEAM = std::numeric_limits<float>::max();

} // namespace

// Fires a line piece from its own cell. The piece is spent first, so its own line does not set it
// off again.
void EliminateReact::LineReaction(Axis axis, const EliminateReactInfo& react) {
    SpendSpecial(react.propItem);
    const GridHandle centre = react.propItem->GetContainGrid();
    DestroyPropInfluenceGrids(centre, axis == Axis::Row ? Kind::Horizon : Kind::Vertical);
    FireLine(axis, react.matchType, centre->Place(), true);
}

// Works from a place instead of a cell, because a line bomb also fires lines beside its own, where
// there may be no cell. It measures both arms, shows the beam and then spreads the hits.
void EliminateReact::FireLine(Axis axis, Kind colour, GridPlace centre, bool shouldPlaySound) {
    const Kind line = axis == Axis::Row ? Kind::Horizon : Kind::Vertical;
    const auto forward = axis == Axis::Row ? EliminateGridDirection::Right : EliminateGridDirection::Up;
    const Vec2 position = manager->GetGridPosition(centre.h, centre.w);
    if (shouldPlaySound)
        manager->PlaySound(EliminateSoundType::Line, position);

    const GridHandle centreGrid = Grids().At(centre);
    // The centre must be the first entry: both arms read from it whether they start with grass.
    EliminateReactionRangeInfo area{{{0, 0}, 0, 1, centreGrid && centreGrid->ExistGrass()}};
    const float distance = AddLineSide(area, centre, forward);
    const float oppositeDistance = AddLineSide(area, centre, Opposite(forward));
    const Kind coloured = EliminateRule::ReturnMatchCombineType(line, colour);
    // A colour without its own form of the line falls back on the plain effect.
    ShowEffectOf(coloured != Kind::None ? coloured : line, position, distance, oppositeDistance);
    SpreadPropEffect(area, centre, line);
}

// A line runs over holes and walls, up to and including the first stopper, and carries on the grass that it meets.
// Gives the length of its beam.
float EliminateReact::AddLineSide(EliminateReactionRangeInfo& area, GridPlace centre,
                                  EliminateGridDirection side) const {
    // Each arm starts from the centre's grass, so grass met on one side does not carry over to the
    // other.
    bool carriesGrass = area.front().spreadsGrass;
    for (int steps = 1; Grids().Contains(centre + StepOf(side) * steps); ++steps) {
        const GridPlace offset = StepOf(side) * steps;
        const GridHandle grid = Grids().At(centre + offset);
        carriesGrass = carriesGrass || (grid && grid->ExistGrass());
        // Cells are hit one after another, the third after 0.04 * 3 - 0.02 = 0.10. Cells passed
        // before the first grass stay without it.
        area.push_back({offset, 0.04f * steps - 0.02f, 1, carriesGrass});
        if (grid && grid->ExistLineStopper())
            return (steps - 1) * EliminateConst::GRID_SIDE_SIZE;
    }
    return ENDLESS_BEAM;
}

// Three lines along the swap, then three across it.
Routine EliminateReact::LineBombReaction(EliminateReactInfo react) {
    // Noted before the piece is spent, as the second band is fired after a pause.
    const GridPlace centre = react.propItem->GetContainGrid()->Place();
    // Two pieces in the same row were swapped along it, so the rows go first.
    const bool isAlongRow = centre.h == react.mixItem->GetContainGrid()->hIndex;
    const Axis first = isAlongRow ? Axis::Row : Axis::Column;
    const Axis second = isAlongRow ? Axis::Column : Axis::Row;
    // Lines along a row are shifted by h, and lines along a column by w: from (4, 4), the row for
    // 1 runs through (5, 4) and the column for 1 through (4, 5).
    const auto beside = [&](Axis axis, int lines) {
        return centre + (axis == Axis::Row ? GridPlace{lines, 0} : GridPlace{0, lines});
    };

    // The middle line goes through LineReaction, which spends the piece and plays the only sound
    // of this band.
    LineReaction(first, react);
    for (const int lines : {1, -1})
        FireLine(first, react.matchType, beside(first, lines), false);
    constexpr float pauseBetweenBands = 0.5f;
    co_await WaitBusy(pauseBetweenBands, &somethingFlying);
    // All three lines are fired directly, since the piece is gone. Only the first of them sounds.
    for (const int lines : {1, 0, -1})
        FireLine(second, react.matchType, beside(second, lines), lines == 1);
}

void EliminateReact::BombReaction(const EliminateReactInfo& react) {
    SpendSpecial(react.propItem);
    ExplodeBomb(react.propItem, react.reactType);
}

// A bomb goes off where it stands, falls like any piece, and goes off again where it lands.
void EliminateReact::DoubleBombReaction(const EliminateReactInfo& react) {
    // The mark is missing on the first blast and is set there. Finding it means that this is the
    // blast after the fall, so the bomb is spent.
    if (react.propItem->DestroyOnFallFnished())
        SpendSpecial(react.propItem);
    else
        SetItemToDestroyOnFallFnished(react.propItem);
    ExplodeBomb(react.propItem, react.reactType);
}

void EliminateReact::BigDoubleBombReaction(const EliminateReactInfo& react) {
    const std::array bombs{react.propItem, react.mixItem};
    // Both bombs are prepared before either explodes, because the first blast already reaches the
    // other bomb.
    for (const auto& bomb : bombs) {
        bomb->UnLockItem();
        SetItemToDestroyOnFallFnished(bomb);
        bomb->SetVariantTypeItemType(Kind::ReinforcedBomb);
    }
    for (const auto& bomb : bombs)
        ExplodeBomb(bomb, react.reactType);
}

void EliminateReact::ExplodeBomb(ItemHandle bomb, EliminateReactType range) {
    Explode(bomb->GetContainGrid(), range);
    const ObjectHandle effect = ShowEffectOf(bomb->Traits().itemType, bomb->Position());
    // The effect is drawn for three cells by three.
    if (effect && (range == EliminateReactType::bigDoubleBomb || range == EliminateReactType::bomb5x5))
        effect->SetLocalScale(5.f / 3);
}

void EliminateReact::Explode(GridHandle centre, EliminateReactType range) {
    constexpr float fuse = 0.15f;
    // Only the sound waits for the fuse; the spreading of the blast is started right away.
    DelayDoSomething([this, centre] { manager->PlaySound(EliminateSoundType::Bomb, centre->Position()); }, fuse);
    SpreadPropEffect(WithGrass(GetReactionRangeInfo(range), centre->ExistGrass()), centre->Place(), Kind::Bomb);
}

void EliminateReact::SetItemToDestroyOnFallFnished(ItemHandle item) {
    // Long enough for the cleared cells under it to open, so that it has begun to fall.
    item->SetDestroyOnFallFnished(true);
    // With a fall lock of 0.3 the item is out of control until 0.4 from now.
    item->SetOutOfControlTime(Time::Now() + Tuning().propReactLockGridFall + 0.1f);
}

} // namespace EliminateModule
