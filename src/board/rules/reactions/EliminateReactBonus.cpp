// After a win, each move that is left becomes a special piece and fires.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

namespace {

// Names the reaction next to the kind, so that the final shot takes it from here and does not ask
// ReactionAlone.
struct BonusSpecial {
    EliminateItemType kind;
    EliminateReactType reaction;
};

// A bonus bomb explodes only once.
constexpr BonusSpecial BONUS_SPECIALS[] = {{EliminateItemType::Missle, EliminateReactType::missle},
                                           {EliminateItemType::Horizon, EliminateReactType::horizon},
                                           {EliminateItemType::Vertical, EliminateReactType::vertical},
                                           {EliminateItemType::Bomb, EliminateReactType::bomb}};

} // namespace

void EliminateReact::SetInteractionToProps(const GridList& grids) {
    constexpr float placingInterval = 0.2f;
    constexpr float longestExtraWait = 3;
    const float allPlaced = placingInterval * static_cast<float>(grids.size());
    for (int move = 0; move < std::ssize(grids); ++move) {
        const int specialIndex = Random::Range(0, static_cast<int>(std::size(BONUS_SPECIALS)));
        // With 4 cells allPlaced is 0.8. The first piece is placed after 0.2 and waits at least
        // 0.6, the last is placed after 0.8 and waits at least 0, so no firing delay ends before
        // all are due to be placed.
        const float placingDelay = placingInterval * static_cast<float>(move + 1);
        const float firingDelay = allPlaced - placingDelay + Random::Range(0.0f, longestExtraWait);
        StartRoutine(DelayChangePropAndReaction(grids[move], specialIndex, placingDelay, firingDelay));
    }
}

Routine EliminateReact::DelayChangePropAndReaction(GridHandle grid, int specialIndex, float placingDelay,
                                                   float firingDelay) {
    // Counted down frame by frame instead of with one Wait, so that the busy flag is raised again
    // on each frame and the end of the bonus is noticed at once. A routine that quits here has not
    // yet turned its move into a piece.
    for (; placingDelay > 0; placingDelay -= Time::Delta()) {
        isWinPropReact = true;
        co_await NextFrame();
        if (manager->IsWinBonusEnd())
            co_return;
    }
    manager->OnMoveChangeToProp();

    // The cell was chosen a while ago, and anything may have fallen into it since.
    const ItemHandle occupant = grid->GetMatchItem();
    const Kind occupantColour = EliminateRule::GetItemMatchTypeOrNone(occupant);
    const Kind colour = occupantColour != Kind::None ? occupantColour : Kind::Match1;
    // A special piece that sits in the cell by now is fired before Born puts the new one there.
    if (const auto react = ReactionAlone(occupant); react.reactType != EliminateReactType::none)
        StartPropReaction(NO_DELAY, react);

    const auto [kind, reaction] = BONUS_SPECIALS[specialIndex];
    const ItemHandle special = TryInstantiatePropGo(kind, colour);
    grid->Born(special, true);
    ShowSyntheticEffect(special);
    manager->PlaySound(EliminateSoundType::Synthetic, special->Position());

    for (; firingDelay > 0; firingDelay -= Time::Delta()) {
        isWinPropReact = true;
        co_await NextFrame();
        // Another blast may have destroyed the piece while it waited, and then it must not fire
        // again.
        if (manager->IsWinBonusEnd() || !special->IsLiving())
            co_return;
    }
    constexpr float fuse = 0.2f;
    // The colour is the one read before Born, since the occupant it came from has been replaced by
    // now.
    StartPropReaction(fuse, {.matchType = colour, .reactType = reaction, .propItem = special});
}

} // namespace EliminateModule
