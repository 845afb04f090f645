// The swap, and the choice of what a special piece does when it fires.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;
using enum EliminateReactType;

namespace {

// ruinBall is missing on purpose of the branches below: CarryOut treats a pair of balls
// separately, and its partner is destroyed beforehand like that of an ordinary pair.
bool IsColourBall(EliminateReactType type) {
    return type == exchangeBall || type == missleBall || type == lineBall || type == bombBall;
}

// A colour ball deals with its partner itself, and two bombs both explode.
bool IsDestroyMixPropReactType(EliminateReactType type) {
    return !IsColourBall(type) && type != bigDoubleBomb;
}

} // namespace

void EliminateReact::Switch(GridHandle fromG, GridHandle toG, bool isUniDirection, float delay, Callback onComplete) {
    StartRoutine(SwitchTween(fromG, toG, isUniDirection, delay, std::move(onComplete)));
}

// Moves only the pictures. The cells keep their items throughout, so exchanging the contents is
// not done here.
Routine EliminateReact::SwitchTween(GridHandle fromG, GridHandle toG, bool isUniDirection, float delay,
                                    Callback onComplete) {
    co_await WaitBusy(delay, &switching);
    // Read after the delay, so whatever stands in the cells by then is what moves. Either cell may
    // be empty.
    const ItemHandle fromItem = fromG->GetMatchItem();
    const ItemHandle toItem = toG->GetMatchItem();
    const auto markSwitching = [&](bool isSwitching) {
        for (const auto& item : {fromItem, toItem})
            if (item)
                item->SetSwitching(isSwitching);
    };
    // Raises the flag again on each frame of the move. At a rate of 0.25 the first piece is a
    // quarter of the way over, and the second a quarter of the way back unless the move is
    // one-way.
    const auto place = [&](float rate) {
        switching = true;
        if (fromItem)
            fromItem->Owner().SetPosition(Lerp(fromG->Position(), toG->Position(), rate));
        if (toItem && !isUniDirection)
            toItem->Owner().SetPosition(Lerp(toG->Position(), fromG->Position(), rate));
    };

    constexpr float switchSpeed = 5;
    markSwitching(true);
    // A speed of 5 makes the move last 0.2. With frames of 0.05 the loop shows 0.25, 0.5 and 0.75.
    for (float rate = Time::Delta() * switchSpeed; rate < 1; rate += Time::Delta() * switchSpeed) {
        place(rate);
        co_await NextFrame();
    }
    // The loop stops short of 1, so the pieces are put exactly on their cells here.
    place(1);
    markSwitching(false);
    Complete(onComplete);
}

void EliminateReact::PropReactions(const ReactList& reacts, float stagger, Callback onComplete) {
    const Callback onOneComplete = AfterAll(reacts.size(), std::move(onComplete));
    for (const auto& react : reacts) {
        const float delay = StaggerDelay(stagger);
        if (react.propItem && react.propItem->CanDestroy(Kind::All))
            StartPropReaction(delay, react, onOneComplete);
    }
}

// True means that the item has a reaction of its own and the caller must not destroy it directly.
// PropReactions may still decline to fire it.
bool EliminateReact::TryPropReaction(ItemHandle item) {
    const auto react = ReactionAlone(item);
    if (react.reactType == none)
        return false;
    PropReactions({react}, NO_DELAY);
    return true;
}

void EliminateReact::StartPropReaction(float delay, EliminateReactInfo react, Callback onComplete) {
    StartRoutine(DelayPropReaction(delay, std::move(react), std::move(onComplete)));
}

// The path of a special piece from lock to blast: both pieces are held during the delay, the
// partner is dealt with first, and CarryOut then fires the special.
Routine EliminateReact::DelayPropReaction(float delay, EliminateReactInfo react, Callback onComplete) {
    // Locked for the whole wait, so that no other reaction fires the piece in the meantime.
    react.propItem->LockItem();
    if (react.mixItem)
        react.mixItem->LockItem();
    co_await Wait(delay);

    if (react.mixItem) {
        react.mixItem->UnLockItem();
        // Partners of a colour ball and of bigDoubleBomb stay in place, because those reactions
        // still need them.
        if (IsDestroyMixPropReactType(react.reactType))
            DestroyMixPropItem(react.mixItem);
    }
    // A piece made by a colour ball is still shining, and so busy, until this point.
    react.propItem->SetShineShake(false);
    react.propItem->ExchangeShineOver();
    CollectReactionTarget(react);
    CarryOut(react, std::move(onComplete));
}

// Colour balls and ruinBall take onComplete along and call it when they are done. The other
// reactions are only set going, and onComplete runs at once: for lineBomb that is before its
// second band of lines.
void EliminateReact::CarryOut(const EliminateReactInfo& react, Callback onComplete) {
    const ItemHandle special = react.propItem;
    special->UnLockItem();
    if (IsColourBall(react.reactType)) {
        ExchangeBallReaction(react, Tuning().exchangeBallStagger, {}, std::move(onComplete));
        return;
    }
    switch (react.reactType) {
    case ruinBall: StartRoutine(RuinBallReaction(react, Tuning().ruinBallReactionDelay, std::move(onComplete))); return;
    case missle:
    case horizonMissle:
    case verticalMissle:
    case bombMissle: MissleReaction(react); break;
    case trippleMissle: TrippleMissleReaction(react); break;
    case horizon: LineReaction(Axis::Row, react); break;
    case vertical: LineReaction(Axis::Column, react); break;
    // LineReaction spends the piece, so only one of the two lines may go through it. The column is
    // fired directly.
    case cross:
        LineReaction(Axis::Row, react);
        FireLine(Axis::Column, react.matchType, special->GetContainGrid()->Place(), true);
        break;
    case lineBomb: StartRoutine(LineBombReaction(react)); break;
    case bomb:
    case bomb5x5: BombReaction(react); break;
    case doubleBomb: DoubleBombReaction(react); break;
    case bigDoubleBomb: BigDoubleBombReaction(react); break;
    default: break;
    }
    Complete(onComplete);
}

// Removes the partner without a blast of its own. If it withstands the hit, it is not collected,
// its cell is not locked and nothing below it is struck.
void EliminateReact::DestroyMixPropItem(ItemHandle item) {
    item->ExchangeShineOver();
    const int life = item->LifeIndex();
    if (!item->NormalDestroy(IsCollectTarget(item), Kind::None))
        return;
    TryCollectTarget(item, life, false);
    item->GetContainGrid()->FallLockCountDown(Tuning().propReactLockGridFall);
    item->GetContainGrid()->ShowGridEffect();
    PassHitOn(item);
}

// The pairing itself is the target here, so it is counted once per reaction and apart from the two
// pieces.
void EliminateReact::CollectReactionTarget(const EliminateReactInfo& react) {
    if (react.reactType == lineBomb && manager->IsTarget(Kind::LineBomb))
        manager->FreshTarget(Kind::LineBomb, -1, false);
}

// For a swap that makes a match and fires a special piece at once. The kind of special decides
// whether the match is cleared before it, during it or not separately at all.
void EliminateReact::SyntheticAndPropReactions(const EliminateReactInfo& propReact, const EliminateReactInfo& match,
                                               Callback onComplete) {
    // A busy special is already in the hands of another reaction, so only the match is cleared,
    // and it alone completes the move.
    if (propReact.propItem->IsItemBusy()) {
        SyntheticReactions({match}, NO_DELAY, std::move(onComplete));
        return;
    }
    // Holds a copy of the match, since a colour ball calls this long after the method has
    // returned.
    const auto clearMatch = [this, match] { SyntheticReactions({match}, NO_DELAY); };
    switch (propReact.reactType) {
    // The match waits until the shining pieces have gone.
    case exchangeBall:
        ExchangeBallReaction(propReact, Tuning().exchangeBallStagger, clearMatch, std::move(onComplete));
        break;
    // The matched pieces are among those that the ball turns into special pieces.
    case missleBall:
    case lineBall:
    case bombBall: CarryOut(propReact, std::move(onComplete)); break;
    case missle:
    case horizon:
    case vertical:
    case bomb:
    case doubleBomb:
    case bigDoubleBomb:
        // Locked, so that the match does not fire it first.
        propReact.propItem->LockItem();
        clearMatch();
        // Unlocks the piece and fires it straight away, without the wait in DelayPropReaction.
        CarryOut(propReact, std::move(onComplete));
        break;
    // Other pairs have no joint form: the match clears and the pair fires as it does alone, so that the move the
    // player pays for never does nothing.
    default:
        // Unlike above, the pair goes through DelayPropReaction, which also destroys the partner.
        clearMatch();
        PropReactions({propReact}, NO_DELAY, std::move(onComplete));
        break;
    }
}

} // namespace EliminateModule
