/*
 * Flies a special piece from a given point to a free board cell and puts it there on arrival.
 * GenerateItem picks a cell, enters it in generatingGrids and locks its falling, then hands a
 * Flight to the manager's curved move. Land undoes both, creates the piece and reports the cell.
 * Initialized has to come first, since the other methods work through the manager it stores.
 */
#include "board/model/items/EliminateItemGenerator.h"

#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/level/EliminateItemData.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/rules/EliminateMoveConfig.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Log.h"

namespace EliminateModule {

using namespace engine;

void EliminateItemGenerator::Initialized(ManagerHandle value) {
    manager = value;
    generatingGrids.clear();
}

GridHandle EliminateItemGenerator::FindGenerateGrid() const {
    return ChooseOne(GetCullGeneratingGrids(manager->Reactions().GetCanGenerateGrids()));
}

// Works on its own copy of the list and drops empty handles along with reserved cells, so the
// result may be empty.
GridList EliminateItemGenerator::GetCullGeneratingGrids(GridList grids) const {
    std::erase_if(grids, [this](GridHandle grid) { return !grid || std::ranges::count(generatingGrids, grid) > 0; });
    return grids;
}

void EliminateItemGenerator::GenerateItem(EliminateItemType kind, Vec2 spawnPoint, std::string_view effectName,
                                          Completion onComplete, float delay) {
    const GridHandle grid = FindGenerateGrid();
    if (!grid) {
        Log::Warning("生成强化元素，但是没有合适的格子存放！");
        // The caller hears of the failure before this function returns.
        if (onComplete)
            onComplete(nullptr);
        return;
    }
    generatingGrids.push_back(grid);
    // The lock has no time limit because the flight's length depends on the delay; Land ends it.
    grid->FallLockCountDown(UNTIL_RELEASED);

    const auto colour = manager->GetGridMatchType(grid, EliminateItemType::Match1);
    const auto coloured = EliminateRule::ReturnMatchCombineType(kind, colour);
    // When the combination gives None, the piece keeps the kind that was asked for.
    Flight flight{grid, coloured != EliminateItemType::None ? coloured : kind, std::move(onComplete)};
    flight.picture = manager->GetEffect(EliminateItemData::GetFlyItemName(flight.changePropType), false);
    if (!flight.picture) {
        Log::Error("找不到{}的flyItem, spawnItemType:{}, MatchType:{}", EnumName(flight.changePropType), EnumName(kind),
                   EnumName(colour));
        // Without a picture there is no flight, but the piece is still owed and the cell still
        // reserved, so it lands at once.
        Land(flight);
        return;
    }

    flight.picture->SetPosition(spawnPoint);
    if (!effectName.empty())
        flight.effect = manager->GetEffect(effectName, true);
    if (flight.effect) {
        flight.effect->SetParent(flight.picture, Keep::Local);
        flight.effect->SetLocalPosition({0, 0});
        SceneObjectExtension::SetLayerWithChildren(*flight.effect, EliminateConst::LAYER_EUI);
    }
    flight.picture->SetActive(true);

    constexpr float timeCost = 3;
    constexpr float cornerScale = 0.5f;
    const Vec2 corner = EliminateMoveConfig::Instance().TargetCorner(spawnPoint, grid->Position());
    manager->BesierMove(flight.picture, spawnPoint, corner, grid->Position(), timeCost, delay, false, cornerScale, 0,
                        WhileAlive(this, [this, flight](bool hasArrived) {
                            if (hasArrived)
                                Land(flight);
                        }));
}

void EliminateItemGenerator::Land(const Flight& flight) {
    std::erase(generatingGrids, flight.grid);
    flight.grid->ReleaseFallLock();
    manager->Reactions().GenerateItemInGrid(flight.grid, flight.changePropType, true);
    manager->ReleaseEffect(flight.picture);
    manager->ReleaseEffect(flight.effect);
    manager->CheckGridsReactions();
    // Comes last, so the callback finds the reservation gone and the board's reactions already
    // checked.
    if (flight.onComplete)
        flight.onComplete(flight.grid);
}

} // namespace EliminateModule
