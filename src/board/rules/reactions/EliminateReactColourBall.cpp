// The colour ball, and the two blasts that clear the whole board: a pair of balls and the big cake.
#include "board/rules/reactions/ReactionSupport.h"
#include "engine/animation/Animator.h"

namespace EliminateModule {

using namespace engine;

// What the beams of one colour ball share.
struct EliminateReact::ColourBall {
    // The special and its partner, the target cells and the colour to look for, copied because the
    // beams outlive the call that fires the ball.
    EliminateReactInfo react;
    Callback onShineComplete;
    Callback onComplete;
    // The beams start from this cell, since the ball itself is spent before the first of them
    // leaves.
    GridHandle grid;
    // Read once as the ball fires, then applied to each cell it clears or converts, however the
    // grass changes meanwhile.
    bool existGrass = false;
    ObjectHandle exchangeSelf{};
    // Beams that have not landed yet. The one that brings this to zero starts the final clearing,
    // so it must count exactly the routines started.
    std::size_t beamsUnderWay = 0;
    // Pieces that wait, shining, until the last beam has landed, so that they are cleared together
    // and not one by one.
    ItemList shineItems{};
    std::vector<ObjectHandle> shineGOs{};
};

namespace {

// The line is drawn anew for each converted piece, so one ball can leave both horizontal and
// vertical ones. Whatever is neither lineBall nor missleBall gives a bomb.
EliminateItemType SpecialMadeBy(EliminateReactType combination) {
    if (combination == EliminateReactType::lineBall)
        return Random::Range(0, 2) == 0 ? EliminateItemType::Horizon : EliminateItemType::Vertical;
    return combination == EliminateReactType::missleBall ? EliminateItemType::Missle : EliminateItemType::Bomb;
}

} // namespace

// Spends the ball, sends a beam to each target cell that holds a match piece, and leaves the rest
// to the routines. onShineComplete runs once the shining pieces are destroyed but before their
// neighbours are hit, onComplete after that.
void EliminateReact::ExchangeBallReaction(const EliminateReactInfo& react, float stagger, Callback onShineComplete,
                                          Callback onComplete) {
    const GridHandle grid = react.propItem->GetContainGrid();
    manager->PlaySound(EliminateSoundType::Exhange, react.propItem->Position());
    SpendSpecial(react.propItem);
    DestroyPropInfluenceGrids(grid, Kind::Exchange);

    const auto ball = std::make_shared<ColourBall>(react, std::move(onShineComplete), std::move(onComplete), grid);
    ball->existGrass = grid->ExistGrass();
    ball->exchangeSelf = PlaceEffect(EliminateConst::EXCHANGE_SELF, grid->Position());
    // The ball's cell stays closed while the beams leave and fly. Ten targets with a stagger of
    // 0.1 and a shoot speed of 2 give 1 + 0.7 + 0.5 = 2.2.
    const float shootingTime = static_cast<float>(react.exchangeGrids.size()) * stagger;
    if (const float lock = shootingTime + 0.7f + 1 / Tuning().exchangeBallShootSpeed; lock > 0)
        grid->FallLockCountDown(lock);

    GridList targets = react.exchangeGrids;
    // Higher hIndex goes first and, within a row, lower wIndex: (h, w) cells (2, 1), (3, 4), (3,
    // 0) are shot in the order (3, 0), (3, 4), (2, 1).
    std::ranges::sort(targets, {}, [](GridHandle target) { return std::pair(-target->hIndex, target->wIndex); });
    constexpr float beamInterval = 0.08f;
    // The order counts cells without a piece too, so such a cell leaves a gap in the rhythm. The
    // fourth target waits 0.08 * 3 = 0.24 when there is a stagger, and nothing otherwise.
    for (int order = 0; order < std::ssize(targets); ++order) {
        if (const ItemHandle piece = targets[order]->GetMatchItem()) {
            piece->ExchangeShine();
            ++ball->beamsUnderWay;
            StartRoutine(
                ExchangeBallShootReaction(ball, piece, targets[order], stagger > 0 ? beamInterval * order : NO_DELAY));
        }
    }
    // Without a beam no arrival would start the last step, and neither callback would run.
    if (ball->beamsUnderWay == 0)
        StartRoutine(ExchangeDelayDestroyShine(ball));
}

// The shared state comes by value: each beam holds its own share, because ExchangeBallReaction has
// returned long before the beams land.
Routine EliminateReact::ExchangeBallShootReaction(std::shared_ptr<ColourBall> ball, ItemHandle piece, GridHandle end,
                                                  float delay) {
    co_await WaitBusy(delay, &somethingFlying);
    const ObjectHandle beam = PlaceEffect(EliminateConst::EXCHANGE_LINE, ball->grid->Position());
    for (float rate = 0; rate < 1;) {
        // The rate is the share of the way covered, so near and far targets take equally long: 1 /
        // exchangeBallShootSpeed, or 0.5 at a speed of 2.
        rate += Time::Delta() * Tuning().exchangeBallShootSpeed;
        somethingFlying = true;
        // Only the picture depends on the effect. Without one the flight still takes its time, and
        // the hit still lands.
        if (beam)
            beam->SetPosition(Lerp(ball->grid->Position(), end->Position(), rate));
        co_await NextFrame();
    }
    OnBeamArrived(*ball, piece);
    // Done before the trail is waited out, so that the fading beam does not hold up the clearing.
    if (--ball->beamsUnderWay == 0)
        StartRoutine(ExchangeDelayDestroyShine(ball));

    constexpr float trailTime = 0.8f;
    co_await Wait(trailTime);
    manager->ReleaseEffect(beam);
}

// Settles what a beam does on landing: a cover takes the hit, otherwise a piece of the right
// colour either becomes a special piece or joins those that shine until the end.
void EliminateReact::OnBeamArrived(ColourBall& ball, ItemHandle piece) {
    piece->ExchangeShineOver();
    // The cover takes the whole hit. Even when it breaks, the piece below neither shines nor
    // converts for this ball.
    if (const ItemHandle cover = piece->GetContainGrid()->GetTopCoverItem()) {
        const int life = cover->LifeIndex();
        if (cover->ExchangeDestroy(IsCollectTarget(cover))) {
            TryCollectTarget(cover, life, true);
            ShowHit(cover);
        }
        return;
    }
    // The colour is compared on landing, not at launch, so a piece that has changed since is left
    // alone.
    if (piece->GetMatchItemType() != ball.react.exchangeType)
        return;

    // A dyed sack is hit instead: turned into a special piece, it would be lost as a target.
    if (ball.react.reactType != EliminateReactType::exchangeBall && piece->EnableMatch()) {
        ConvertToSpecial(ball, piece);
    } else if (piece->ExchangeShine()) {
        // The shine given at launch was ended above. A piece that refuses this new one does not
        // join the clearing.
        ball.shineItems.push_back(piece);
        ball.shineGOs.push_back(ShowShine(piece));
    }
}

// The caller has to release the effect: the final clearing does so for waiting pieces, and a
// delayed action for converted ones.
ObjectHandle EliminateReact::ShowShine(ItemHandle piece) {
    piece->SetShineShake(true);
    manager->PlaySound(EliminateSoundType::ExchangeHit, Owner().Position());
    return PlaceEffect(EliminateConst::EXCHANGE_SHINE, piece->Position());
}

// Removes the piece, puts a special one in its cell, and lets that one shine for a moment before
// it fires.
void EliminateReact::ConvertToSpecial(const ColourBall& ball, ItemHandle piece) {
    // Noted first, because the cell is needed after the piece has been evicted.
    const GridHandle grid = piece->GetContainGrid();
    ExchangeDestroyItem(piece);
    // The piece may have gone while the beam was on its way, and another one have fallen in.
    if (const ItemHandle occupant = grid->GetMatchItem())
        ExchangeDestroyItem(occupant);
    const ItemHandle special = TryInstantiatePropGo(SpecialMadeBy(ball.react.reactType), ball.react.matchType);
    grid->ReplaceItem(special, true, false, true);

    // Asked first: a shining piece is busy, and does nothing.
    const auto react = ReactionAlone(special);
    special->ExchangeShine();
    // Firing and the release of the shine below use the same delay, so the glow ends as the
    // special piece goes off.
    StartPropReaction(Tuning().exchangeBallChangeDelay, react);
    if (ball.existGrass)
        grid->SpreadGrass();
    DelayDoSomething([this, shine = ShowShine(special)] { manager->ReleaseEffect(shine); },
                     Tuning().exchangeBallChangeDelay);
}

void EliminateReact::ExchangeDestroyItem(ItemHandle item) {
    // A piece that something else destroyed during the flight is passed over, so it is not sent to
    // the target a second time.
    if (!item->IsLiving())
        return;
    item->Evict();
    const Kind target = item->TargetType();
    TryFly(FlyInfo::From(item, target, 0, Tuning().exchangeBallChangeDelay),
           item->EnableTargetFly() && manager->IsTarget(target));
}

// Runs once per ball, after its last beam. The order matters: effects go first, then the pieces,
// then onShineComplete, then the neighbours, and onComplete last.
Routine EliminateReact::ExchangeDelayDestroyShine(std::shared_ptr<ColourBall> ball) {
    constexpr float afterShineDelay = 0.5f;
    co_await WaitBusy(afterShineDelay, &somethingFlying);
    // Runs as a routine of its own, because hiding takes two further waits of 1 that must not
    // delay the clearing.
    if (ball->exchangeSelf)
        StartRoutine(DelayHideExchangeSelfEffect(ball->exchangeSelf));
    for (const auto& shine : ball->shineGOs)
        manager->ReleaseEffect(shine);

    GridList cleared;
    for (const auto& piece : ball->shineItems) {
        // A cell where nothing took the hit spreads no grass, gets no fall lock and does not
        // affect its neighbours.
        if (!DestroyShiningPiece(piece))
            continue;
        const GridHandle grid = cleared.emplace_back(piece->GetContainGrid());
        if (ball->existGrass)
            grid->SpreadGrass();
        grid->ShowGridEffect();
        grid->FallLockCountDown(Tuning().itemDestroyLockGridFall);
    }
    // In a swap that also made a match, this is where the match gets cleared, ahead of the
    // neighbours' reaction.
    Complete(ball->onShineComplete);
    DestroyInfluenceItems(cleared, ball->react.exchangeType);
    Complete(ball->onComplete);
}

// True when something in the piece's cell took the hit.
bool EliminateReact::DestroyShiningPiece(ItemHandle piece) {
    // The shine has to end before the cell is asked, since a shining piece counts as busy.
    piece->SetShineShake(false);
    piece->ExchangeShineOver();
    bool wasHit = false;
    for (const auto& item : piece->GetContainGrid()->TryNormalDestroy(piece->GetItemType())) {
        const int life = item->LifeIndex();
        // A special piece in the cell is handed to its own reaction and not counted as hit here,
        // so a cell with nothing else gives false.
        if (TryPropReaction(item) || !item->ExchangeDestroy(IsCollectTarget(item)))
            continue;
        wasHit = true;
        // An item collected as a target shows no crush effect.
        if (!TryCollectTarget(item, life, true))
            ShowEffectOf(item->GetItemType(), item->Position());
        PassHitOn(item);
    }
    return wasHit;
}

Routine EliminateReact::DelayHideExchangeSelfEffect(ObjectHandle effect) {
    if (const auto animator = effect->GetInChildren<Animator>())
        animator->SetTrigger("hide_trigger");
    // Saved before the waits, while the parts still have the sizes that are put back at the end.
    std::vector<Vec2> scales;
    for (const auto& part : effect->Children())
        scales.push_back(part->LocalScale());
    const ObjectHandle fade = PlaceEffect(EliminateConst::EXCHANGE_FADE, effect->Position());

    co_await Wait(1);
    manager->ReleaseEffect(effect);
    // The hiding clip has shrunk them.
    for (int part = 0; part < std::ssize(scales); ++part)
        effect->Child(part).SetLocalScale(scales[part]);
    co_await Wait(1);
    manager->ReleaseEffect(fade);
}

// Plays the blast of two balls: spends the first, holds their cells for the delay, then hits the
// whole board.
Routine EliminateReact::RuinBallReaction(EliminateReactInfo react, float delay, Callback onComplete) {
    const Vec2 centre = react.propItem->GetContainGrid()->Position();
    DestroyPropItem(react.propItem);
    const ObjectHandle effect = PlaceEffect(EliminateConst::EXCHANGE_TWO, react.propItem->Position());
    manager->PlaySound(EliminateSoundType::Exhange, centre);
    // The locks outlast the wait by 0.2, so that both cells are still closed when the blast comes.
    // The partner may be absent.
    for (const auto& ball : {react.propItem, react.mixItem})
        if (ball)
            ball->GetContainGrid()->FallLockCountDown(delay + 0.2f);
    // Asked before the wait and used after it, so the answer belongs to the moment the balls met.
    const bool spreadsGrass = StartsOnGrass(react);
    co_await WaitBusy(delay, &somethingFlying);

    manager->PlaySound(EliminateSoundType::Bomb, centre);
    // Gathered before the grass spreads, so that grass laid by this blast is not among the items
    // it hits.
    const ItemList reached = ItemsReachedEverywhere(Kind::Exchange);
    for (const auto& grid : Grids())
        if (spreadsGrass && grid->CanSpreadGrass())
            grid->SpreadGrass();
    DestroyAll(reached);
    // The caller goes on at once, while the effect lingers for another 1.5.
    Complete(onComplete);

    constexpr float afterglow = 1.5f;
    co_await Wait(afterglow);
    manager->ReleaseEffect(effect);
}

void EliminateReact::StartBigCakeReaction(GridHandle cakeGrid, float delay, Callback onComplete) {
    StartRoutine(BigCakeReaction(cakeGrid, delay, std::move(onComplete)));
}

Routine EliminateReact::BigCakeReaction(GridHandle cakeGrid, float delay, Callback onComplete) {
    // The cake's cell is the top left one of its four.
    const Vec2 centre = cakeGrid->Position() + Vec2(0.5f, -0.5f) * EliminateConst::GRID_SIDE_SIZE;
    ShowBaseParticle(EliminateConst::BIGCAKE_BOMB, centre);
    manager->PlaySound(EliminateSoundType::Exhange, centre);
    cakeGrid->FallLockCountDown(delay);
    co_await WaitBusy(delay, &somethingFlying);

    manager->PlaySound(EliminateSoundType::Bomb, centre);
    ItemList reached = ItemsReachedEverywhere(Kind::BigCake);
    // Items controlled by a big cake are left out, whether they belong to this cake or to another
    // one.
    std::erase_if(reached, [](ItemHandle item) {
        const ItemHandle controller = item->GetItemController();
        return controller && controller->GetItemType() == Kind::BigCake;
    });
    DestroyAll(reached);
    Complete(onComplete);
}

// Only lists what would be hit. DestroyAll works on the finished list, so pieces that go early do
// not change who else is reached.
ItemList EliminateReact::ItemsReachedEverywhere(Kind destroyer) const {
    ItemList reached;
    for (const auto& grid : Grids())
        for (const auto& item : grid->TryNormalDestroy(destroyer))
            reached.push_back(item);
    return reached;
}

// Colour balls are spared, and the other special pieces fire last.
void EliminateReact::DestroyAll(const ItemList& items) {
    ReactList specials;
    for (const auto& item : items) {
        if (item->GetItemType() == Kind::Exchange)
            continue;
        if (const auto react = ReactionAlone(item); react.reactType != EliminateReactType::none)
            specials.push_back(react);
        else
            PropDestroyItem(item, Kind::Exchange);
    }
    // PropReactions asks each special again whether it can be destroyed, so one that the plain
    // hits have already taken does not fire.
    PropReactions(specials, NO_DELAY);
}

} // namespace EliminateModule
