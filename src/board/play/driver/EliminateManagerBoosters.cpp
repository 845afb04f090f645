/*
 * Puts boosters on the board and passes tool buttons to the reactions. Boosters chosen before the
 * level turn straight into pieces on cells picked by the rules, while level and rush boosters are
 * flown in by the item generator. SetPrePropCor runs the opening sequence, chosen boosters first
 * and then the gift box, and holds the interaction lock so that no move is counted meanwhile. The
 * remaining methods are thin links from the buttons to the HUD, the tutorial and the reactions.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/boosters/EliminatePrePropTransverter.h"
#include "board/model/items/EliminateItemGenerator.h"
#include "board/play/EliminateLevelSetupInfo.h"
#include "board/play/EliminateManager.h"
#include "board/play/boosters/IRushGiftBox.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/tutorial/EliminateTutoral.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace EliminateModule {

using namespace engine;

namespace {

// Passed to the generator as the delay of each rush booster, whereas level boosters leave with
// NO_DELAY.
constexpr float RUSH_FLIGHT_DELAY = 1.15f;
constexpr Vec2 OFF_SCREEN{10'000, 10'000};

std::vector<EliminateItemType> KindsOf(const EliminatePrePropData& boosters) {
    return EliminatePrePropTransverter(boosters).ToEliminateItemTypes();
}

} // namespace

// Asks the rules for as many cells as there are pieces to place, then lets the transverter turn
// the placement flags back into booster data. The caller thus learns which boosters found a cell.
EliminatePrePropData EliminateManager::SetPreProps(const EliminatePrePropData& boosters) {
    EliminatePrePropTransverter transverter(boosters);
    const auto& kinds = transverter.ToEliminateItemTypes();
    std::vector<bool> placed;
    // With no cells on offer, placed stays empty, and PlacedOf gets an empty list instead of one
    // flag per booster.
    if (const auto grids = rules->GetCanGenerateGrids(static_cast<int>(kinds.size())); grids && !grids->empty())
        placed = reactions->SetPreProps(*grids, kinds);
    return transverter.PlacedOf(placed);
}

// Does nothing unless the level is being played. Every piece starts from the level box in the HUD.
void EliminateManager::SetLevelProps(const EliminatePrePropData& boosters) {
    if (!IsPlaying())
        return;
    for (const Kind kind : KindsOf(boosters))
        itemGenerator->GenerateItem(kind, GetLevelBoxRect()->Position(), EliminateConst::PARTICLE_ENERGY_FULL_RECYCLE,
                                    {}, NO_DELAY);
}

// Positions pair with boosters by index, and a booster without a position starts from the middle
// of the top edge. With three boosters and two positions, the third takes topOfScreen; an empty
// list sends them all from there.
void EliminateManager::SetRushProps(const EliminatePrePropData& boosters, const std::vector<Vec2>& positions) {
    const Vec2 topOfScreen = mainCamera->ViewportToWorldPoint({0.5f, 1});
    const auto kinds = KindsOf(boosters);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        itemGenerator->GenerateItem(kinds[i], i < positions.size() ? positions[i] : topOfScreen,
                                    EliminateConst::PARTICLE_ENERGY_FULL_RECYCLE, {}, RUSH_FLIGHT_DELAY);
}

// Started by the tutorial's completed event, so boosters wait until the lessons are over. Either
// half is skipped when the setup holds no data for it.
Routine EliminateManager::SetPrePropCor() {
    LockInteractionCount();
    if (setup->EliminatePrePropData) {
        co_await Seconds(0.25f);
        const auto placed = SetPreProps(*setup->EliminatePrePropData);
        // The listener may close the level.
        const auto page = currentPage;
        Tell(listeners.OnPrePropsPlaced, currentLevel, placed);
        if (!page)
            co_return;
    }
    if (setup->RushRewardPropData) {
        co_await Seconds(0.5f);
        co_await OpenRushGiftBox();
    }
    UnLockInteractionCount();
}

// Shows the box, launches the boosters once it reports itself open, and gives the box back after
// its animation has ended.
Routine EliminateManager::OpenRushGiftBox() {
    const auto object = GetInstance(EliminateConst::ANIMATION_RUSH_GIFT_BOX, true);
    const auto box = object ? object->Get<IRushGiftBox>() : nullptr;
    if (!box) {
        // The player has earned the boosters, with or without the show.
        ReleaseInstance(object);
        co_return SetRushProps(setup->RushRewardPropData->PropData(), {});
    }

    // Shared, because the box may outlive this routine by a moment when the level is closed.
    const auto isOpen = std::make_shared<bool>();
    const auto isDone = std::make_shared<bool>();
    box->Initialize();
    object->SetParent(coverUI->Rectangle(), Keep::Local);
    SceneObjectExtension::SetLayerWithChildren(*object, BoardLayer::EUI);
    object->SetLocalScale(1);
    // The box spends its first frame out of sight, so the pose it has before the animation takes
    // hold is not seen.
    object->SetAnchoredPosition(OFF_SCREEN);
    box->PlayJumpOpenAnimation(*setup->RushRewardPropData, [isDone] { *isDone = true; }, [isOpen] { *isOpen = true; });
    co_await NextFrame();
    object->SetAnchoredPosition({0, 0});

    // The callbacks just set flags, and the routine polls them once a frame. The boosters
    // therefore leave while the box is still playing, between isOpen and isDone.
    while (!*isOpen)
        co_await NextFrame();
    co_await Seconds(0.3f);
    SetRushProps(setup->RushRewardPropData->PropData(), box->GetShowItemsWorldPositions());
    while (!*isDone)
        co_await NextFrame();
    co_await Seconds(0.5f);
    ReleaseInstance(object);
}

void EliminateManager::ChangePropCount(PropType propType, int count) {
    if (gamingUI)
        gamingUI->ChangePropCount(propType, count);
}

bool EliminateManager::IsInteractUIProp(PropType propType) const {
    return tutoral && tutoral->IsInteractUIProp(propType);
}

// Pressing the button that the current lesson points at counts as completing its step.
void EliminateManager::OnOneFunctionButtonClicked(PropType propType) {
    if (ShouldTutoral() && IsInteractUIProp(propType))
        ShowTutoral(true, 0);
}

bool EliminateManager::IsHandClicked() const {
    return gamingUI->IsHandClicked();
}

// Shares its reaction call with HammerButtonEvent; the two differ in the flag, and here the caller
// gets the result.
bool EliminateManager::TryHammerButtonDestroy(GridHandle hammerGrid) {
    return reactions->TryHammerDestroyOneGridItem(hammerGrid, false);
}

void EliminateManager::HammerButtonEvent(GridHandle hammerGrid) {
    reactions->TryHammerDestroyOneGridItem(hammerGrid, true);
}

void EliminateManager::CrossButtonEvent(GridHandle crossGrid) {
    reactions->CrossReaction(crossGrid);
}

} // namespace EliminateModule
