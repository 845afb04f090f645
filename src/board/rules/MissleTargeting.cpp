/*
 * Adds up scores for board cells from the items in them, then hands out the unlocked cells that
 * hold the best one. All scoring happens in the constructor, so BestGrids reads a snapshot, and a
 * changed board needs a new object. Scoring one item may also raise other cells, because a target
 * that has to fall passes its worth on to what lies in its way.
 */
#include "board/rules/MissleTargeting.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"

namespace EliminateModule {

using enum EliminateItemType;

namespace {

constexpr int TARGET_SCORE = 180;
constexpr int LINKER_SCORE = 150;
constexpr int TRAIN_SCORE = 130;
constexpr int COLLECTED_SCORE = 100;
constexpr int BLOCKER_SCORE = 100;
constexpr int OBSTACLE_SCORE = 3;

// Kinds that are worth the same whatever the level's targets are.
std::optional<int> FixedScore(EliminateItemType kind) {
    constexpr std::pair<ItemTypeRange, int> fixedScores[] = {{{Grass}, -90},      {{Virus}, 5},   {{Virus1}, 5},
                                                             {{Step1, Step5}, 5}, {{Letter}, 80}, {{Generator3}, 9},
                                                             {{DogBox1}, 25},     {{Exchange}, 0}};
    for (const auto& [kinds, score] : fixedScores)
        if (kinds.Contains(kind))
            return score;
    // No value is not the same as 0: Exchange stops at its 0 in ScoreItem, while an empty result
    // lets the target rules decide.
    return std::nullopt;
}

GridHandle NextStraight(GridHandle grid) {
    for (const auto& next : grid->GetNextGrids())
        if (next.isStraight)
            return next.grid;
    return nullptr;
}

} // namespace

MissleTargeting::MissleTargeting(const EliminateManager& manager) : manager(manager) {
    for (const auto& grid : manager.GetCurrentGrids()) {
        if (grid->IsMissleLock() || manager.IsShownByTutoral(grid->Place()))
            continue;
        for (const auto& item : grid->GetAllItems())
            if (item && !item->IsDying())
                ScoreItem(grid, *item);
        // Noted only after the last item, since a later one can lower the sum: a destroyable
        // target at 180 together with Grass at -90 leaves 90.
        NoteScore(grid);
    }
}

GridList MissleTargeting::BestGrids() const {
    GridList unlocked;
    GridList best;
    for (const auto& grid : manager.GetCurrentGrids()) {
        if (grid->IsMissleLock())
            continue;
        unlocked.push_back(grid);
        if (scores[grid->hIndex][grid->wIndex] == bestScore)
            best.push_back(grid);
    }
    // It can happen that no unlocked cell holds bestScore, for instance when all of them are below
    // its starting 0. Then every unlocked cell is offered.
    return best.empty() ? unlocked : best;
}

int& MissleTargeting::ScoreOf(GridHandle grid) {
    return scores[grid->hIndex][grid->wIndex];
}

void MissleTargeting::NoteScore(GridHandle grid) {
    bestScore = std::max(bestScore, ScoreOf(grid));
}

void MissleTargeting::ScoreItem(GridHandle grid, const EliminateItem& item) {
    const EliminateItemType ownKind = item.GetItemType();
    EliminateItemType kind = ownKind;
    if (IsBetween(kind, MoveBox2, MoveBox5) && item.LifeIndex() >= 1)
        kind = DogBox2 + (kind - MoveBox2);
    // A level names only the weakest kind of a family as its target, but the stronger ones count for it too.
    bool isTarget = manager.IsTarget(kind) || manager.IsTarget(item.GetOriginType());
    if (const auto controller = item.GetItemController()) {
        // From here on the controller's kind picks the score, but ownKind is kept for the Train
        // and collector tests.
        kind = controller->GetItemType();
        isTarget = isTarget || manager.IsTarget(kind);
    }

    int& score = ScoreOf(grid);
    if (const auto fixed = FixedScore(kind))
        score += *fixed;
    else if (kind == Train)
        score += manager.IsTarget(ownKind) ? TRAIN_SCORE : 0;
    else if (kind == Linker)
        score += item.CanDestroy(All) ? LINKER_SCORE : 0;
    else if (!isTarget)
        score += item.IsPositive() ? 0 : OBSTACLE_SCORE;
    else if (item.CanDestroy(All))
        score += TARGET_SCORE;
    else if (item.EnableFall())
        ScoreFallPath(grid);

    // Comes on top of the branch taken above, so a destroyable target that is also collected gains
    // 180 + 100 = 280.
    if (IsCollected(ownKind))
        score += COLLECTED_SCORE;
}

// A target that has to be brought down is helped by clearing what it would land on.
void MissleTargeting::ScoreFallPath(GridHandle start) {
    // Fall directions may form a ring.
    constexpr int longestPath = EliminateConst::MAX_GRID_HEIGHT * EliminateConst::MAX_GRID_WIDTH;
    if (GridHandle reached = NextStraight(start)) {
        // Ends early only at a cell that is both frozen and has something to destroy. Otherwise
        // the walk goes on to the end of the straight path, or to the step limit in a ring.
        for (int steps = 1; steps < longestPath && NextStraight(reached); ++steps) {
            if (reached->IsFallFreezed() && reached->ExistOverMiddleDestroyItem())
                break;
            reached = NextStraight(reached);
        }
        if (reached->ExistOverMiddleDestroyItem())
            ScoreOf(reached) += BLOCKER_SCORE;
        NoteScore(reached);
        return;
    }
    // Without a straight way down, each diagonal neighbour that is blocked and not locked gets the
    // bonus, not just one.
    for (const auto& diagonal : start->GetNextGrids()) {
        if (diagonal.grid->ExistOverMiddleDestroyItem() && !diagonal.grid->IsMissleLock()) {
            ScoreOf(diagonal.grid) += BLOCKER_SCORE;
            NoteScore(diagonal.grid);
        }
    }
}

bool MissleTargeting::IsCollected(EliminateItemType kind) const {
    return std::ranges::any_of(manager.GetCollectors(),
                               [kind](ItemHandle item) { return item->CollectType() == kind; });
}

} // namespace EliminateModule
