// Missiles: alone, in pairs, and carrying another special piece.
#include "board/presentation/items/EliminateAnimatorSkin.h"
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

namespace {

// The skin of a missile's flying picture and of its hit, from 1 to 6.
int GetMissleType(ItemHandle missile) {
    using enum EliminateItemType;
    // The subtraction needs Missle1 to Missle6 to follow each other in the enum: Missle1 gives 1
    // and Missle6 gives 6. A type outside that range falls back to skin 1.
    const auto kind = missile->GetItemType();
    return IsBetween(kind, Missle1, Missle6) ? kind - Missle1 + 1 : 1;
}

} // namespace

// Grass is looked up once, before the take-off hit can change the cell, and the same answer goes
// with the missile to its target.
void EliminateReact::MissleReaction(const EliminateReactInfo& react) {
    SpendSpecial(react.propItem);
    const GridHandle start = react.propItem->GetContainGrid();
    const bool spreadsGrass = start->ExistGrass();
    SpreadPropEffect(WithGrass(MissleRange(), spreadsGrass), start->Place(), Kind::Missle);
    StartRoutine(MisslesFlyReaction(start, react, spreadsGrass));
}

// Differs from the single missile in two ways: grass under either piece counts, and the take-off
// hit covers the full square of nine cells instead of a cross of five.
void EliminateReact::TrippleMissleReaction(const EliminateReactInfo& react) {
    DestroyPropItem(react.propItem);
    const GridHandle start = react.propItem->GetContainGrid();
    const bool spreadsGrass = StartsOnGrass(react);
    SpreadPropEffect(WithGrass(TrippleMissleRange(), spreadsGrass), start->Place(), Kind::Missle);
    StartRoutine(MisslesFlyReaction(start, react, spreadsGrass));
}

// The parameters are taken by value because the routine goes on after its caller has returned; a
// reference would dangle after the first co_await.
Routine EliminateReact::MisslesFlyReaction(GridHandle start, EliminateReactInfo react, bool spreadsGrass) {
    constexpr float takeOffDelay = 0.2f;
    co_await WaitBusy(takeOffDelay, &somethingFlying);
    manager->PlaySound(EliminateSoundType::Missle, start->Position());

    const auto launchPlain = [&](int skin) {
        OneMissleFlyReaction(start, skin,
                             std::bind_front(&EliminateReact::OnOneMissleFlyComplete, this, skin, spreadsGrass));
    };
    const int skin = GetMissleType(react.propItem);
    if (react.reactType == EliminateReactType::missle) {
        launchPlain(skin);
    } else if (react.reactType == EliminateReactType::trippleMissle) {
        // A pair sends off three missiles, two in the skin of propItem and one in that of mixItem:
        // Missle2 with Missle5 flies as 2, 2, 5.
        for (const int oneSkin : {skin, skin, GetMissleType(react.mixItem)})
            launchPlain(oneSkin);
    } else {
        // The binding stores its own copy of react, since the cargo is needed only on arrival. The
        // target cell is filled in as the last argument.
        OneMissleFlyReaction(start, skin, std::bind_front(&EliminateReact::DropCargo, this, react, spreadsGrass));
    }
}

void EliminateReact::OneMissleFlyReaction(GridHandle start, int skin, std::function<void(GridHandle)> onArrival) {
    // The target is chosen at launch, separately for each missile. Without one nothing takes off
    // and onArrival is never called.
    const GridHandle target = manager->Rules().FindMostDestroyGrid();
    if (!target)
        return;
    const ObjectHandle missile = manager->GetEffect(EliminateConst::NORMAL_FLY_MISSLE, false);
    // Dressed first, so that it does not show in its last skin for a frame.
    missile->Get<EliminateAnimatorSkin>()->SetSkinID(skin);
    missile->SetPosition(start->Position());
    missile->SetActive(true);
    // Paired with the unlock in the landing callback, which comes before onArrival, so that the
    // reaction at the target starts with this missile's lock already released.
    target->MissleLock(true);

    const Vec2 cornerCells(-Tuning().missleCornerWidthScale, Tuning().missleCornerHeightScale);
    Vec2 corner = start->Position() + cornerCells * EliminateConst::GRID_SIDE_SIZE;
    if (Random::Range(0, 2) == 1)
        corner.x = -corner.x;
    manager->MissleBesierMove(missile, start->Position(), corner, target->Position(), Tuning().missleFlyTimeCost,
                              NO_DELAY, false, WhileFlying([=, this] {
                                  target->MissleLock(false);
                                  manager->ReleaseEffect(missile);
                                  onArrival(target);
                              }));
}

// A special piece that lies uncovered is set off instead of being hit, and then the hit effect and
// the normal destruction are left out. A colour ball or a covered cell goes straight to the normal
// hit. An empty cell passes the first test, so ReactionAlone also has to accept a null piece.
void EliminateReact::OnOneMissleFlyComplete(int skin, bool spreadsGrass, GridHandle target) {
    const auto isColourBall = [](ItemHandle item) { return item && item->GetItemType() == Kind::Exchange; };
    if (const ItemHandle piece = target->GetMatchItem(); !isColourBall(piece) && !target->GetTopCoverItem()) {
        if (const auto react = ReactionAlone(piece); react.reactType != EliminateReactType::none) {
            if (spreadsGrass)
                target->SpreadGrass();
            StartPropReaction(NO_DELAY, react);
            return;
        }
    }

    ShowBaseParticle(FormatText(EliminateConst::PARTICLE_MISSLE_HIT, skin), target->Position());
    manager->PlaySound(EliminateSoundType::MissleHit, target->Position());
    if (spreadsGrass && target->CanSpreadGrass())
        target->SpreadGrass();
    // A colour ball may be among the reached items but is not destroyed by a missile. It still
    // makes the list non-empty, so the fall lock starts even if nothing else was reached.
    const ItemList reached = target->TryNormalDestroy(Kind::Missle);
    for (const auto& item : reached)
        if (!isColourBall(item))
            PropDestroyItem(item, Kind::Missle);
    if (!reached.empty())
        target->FallLockCountDown(Tuning().itemDestroyLockGridFall);
}

// The line piece or bomb that the missile has carried goes off at its target.
void EliminateReact::DropCargo(const EliminateReactInfo& react, bool spreadsGrass, GridHandle target) {
    if (spreadsGrass)
        target->SpreadGrass();
    if (react.reactType == EliminateReactType::bombMissle) {
        Explode(target, EliminateReactType::bomb);
        ShowEffectOf(react.mixItem ? react.mixItem->Traits().itemType : Kind::Bomb, target->Position());
        return;
    }
    // Whatever is neither bombMissle nor horizonMissle is fired along the column, so a new kind of
    // cargo needs its own branch before this line.
    const bool isRow = react.reactType == EliminateReactType::horizonMissle;
    FireLine(isRow ? Axis::Row : Axis::Column, react.matchType, target->Place(), true);
    ShowEffectOf(isRow ? Kind::Horizon : Kind::Vertical, target->Position());
}

} // namespace EliminateModule
