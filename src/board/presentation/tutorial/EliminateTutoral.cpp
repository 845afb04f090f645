/*
 * Leads the player through the waves of a tutorial. `InitialTutoral` copies the waves and resolves
 * the first one. `NextTutoral` then moves `waveCount` on and looks up the new step's cells, and
 * `ShowTutoral` starts the routine that draws the step or, when none is left, hides everything and
 * tells the listeners. The `IsInteract` queries judge touches by the cells resolved last.
 * `InitialTutoral` must have set the manager, the localization and the cover before a step is
 * resolved or shown.
 */
#include "board/presentation/tutorial/EliminateTutoral.h"

#include "board/model/cells/EliminateExit.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/resources/EliminateResource.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/EliminateSceneUtility.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/presentation/cells/EliminateGridBackground.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/texts/EliminateLocalization.h"
#include "board/rules/EliminateReactInfo.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateTutoral);

namespace {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

// The name comes from a level file and becomes part of a path.
bool IsBareName(std::string_view name) {
    // "cat" passes, while "../cat" and "cat.png" do not.
    return name.find_first_of("/\\.:") == std::string_view::npos;
}

HandGesture GestureBetween(GridPlace from, GridPlace to) {
    // Rows are compared first, so a pair that differs in both directions counts as vertical. A
    // larger `h` lies higher: from row 2 to row 3 is `Up`.
    if (from.h != to.h)
        return to.h > from.h ? HandGesture::Up : HandGesture::Down;
    return to.w > from.w ? HandGesture::Right : HandGesture::Left;
}

} // namespace

void EliminateTutoral::Describe(Fields& f) {
    f.Required("maskBGGrid", maskBGGrid);
    f.Required("maskExit", maskExit);
    f.Required("functionButtonCover", functionButtonCover);
}

void EliminateTutoral::InitialTutoral(const EliminateTutoralData& tutoralData, ManagerHandle driver,
                                      EliminateLocalization* texts, EliminateCoverUI* cover) {
    manager = driver;
    localization = texts;
    coverUI = cover;
    waves = tutoralData.waves;
    // Gathers the lit cells of all steps in advance for `IsLitByAnyStep`. Repeats do no harm, as
    // only membership is asked.
    for (const TutoralWave& wave : waves)
        for (const auto& grid : FindCells(wave.showGridsH, wave.showGridsW))
            allShowGrids.push_back(grid->Place());
    coverUI->HideHand();
    ResolveStep();
}

void EliminateTutoral::AddOnTutoralCompletedEvent(std::function<void()> action) {
    onTutoralCompleted.push_back(std::move(action));
}

GridList EliminateTutoral::FindCells(const std::vector<int>& rows, const std::vector<int>& columns) const {
    GridList cells;
    // Row and column lists are read in pairs. Running to the longer length gets a surplus number
    // reported instead of silently ignored: rows 1, 2 with column 4 give the cell (1, 4) and one
    // warning.
    for (std::size_t i = 0; i < std::max(rows.size(), columns.size()); ++i) {
        const bool isPair = i < rows.size() && i < columns.size();
        if (const auto grid = isPair ? manager->GetCurrentGrids().At(rows[i], columns[i]) : nullptr)
            cells.push_back(grid);
        else
            Log::Warning("a tutorial step names a cell that the board does not have");
    }
    return cells;
}

void EliminateTutoral::ResolveStep() {
    // The button belongs to the step that just ended. Past the last step both lists become empty,
    // so no hint is offered any more.
    PutButtonBack();
    const TutoralWave* wave = CurrentWave();
    interGrids = wave ? FindCells(wave->interactGridsH, wave->interactGridsW) : GridList();
    showGrids = wave ? FindCells(wave->showGridsH, wave->showGridsW) : GridList();
}

void EliminateTutoral::PutButtonBack() {
    // Emptying the member makes a second call do nothing, which matters because both `ResolveStep`
    // and `ShowStep` call this.
    if (const auto lifted = std::exchange(currentUiPropButtonMover, std::nullopt))
        lifted->PushDownUiPropButton();
}

void EliminateTutoral::NextTutoral() {
    ++waveCount;
    ResolveStep();
}

bool EliminateTutoral::IsNoInteractTutoral() const {
    // `ShouldTutotal` comes first because `CurrentWave` is null once it is false.
    return ShouldTutotal() && interGrids.empty() && CurrentWave()->uiProp == PropType::None;
}

bool EliminateTutoral::IsInteractGrid(GridHandle interGrid, std::size_t order, bool isTap) const {
    const TutoralWave* wave = CurrentWave();
    if (!wave)
        return true;
    if (isTap && !wave->enableTap)
        return false;
    // In order, cells A and B are accepted only as A with `order` 0 and B with `order` 1; the size
    // test keeps a higher `order` from reading past the list. Without order, either cell may come
    // first.
    return wave->isInOrder ? order < interGrids.size() && interGrids[order] == interGrid
                           : Contains(interGrids, interGrid);
}

bool EliminateTutoral::IsInteractUIProp(PropType propType) const {
    // A step without a booster holds `PropType::None`, so it turns down every real booster.
    return !ShouldTutotal() || CurrentWave()->uiProp == propType;
}

bool EliminateTutoral::IsLitByAnyStep(GridPlace place) const {
    return ShouldTutotal() && Contains(allShowGrids, place);
}

std::optional<EliminateHintInfo> EliminateTutoral::TutoralHintInfo() const {
    if (interGrids.empty())
        return std::nullopt;
    // Two cells make a hint from the first to the second. A single cell fills both places.
    if (interGrids.size() > 1)
        return EliminateHintInfo{true, interGrids[0], interGrids[1], {interGrids[1]}};
    return EliminateHintInfo{true, interGrids[0], interGrids[0],
                             showGrids.empty() ? GridList() : GridList{showGrids[0]}};
}

bool EliminateTutoral::ShowTutoral(int frame) {
    if (ShouldTutotal()) {
        // The hand goes at once, since the new step appears only after the wait.
        coverUI->HideHand();
        StartRoutine(ShowStep(frame));
        return true;
    }
    HideTutoral();
    // The list is emptied before the calls, so a listener may register another without disturbing
    // this loop, and a further `ShowTutoral` does not tell the same ones again.
    for (const auto& listener : std::exchange(onTutoralCompleted, {}))
        Tell(listener);
    return false;
}

void EliminateTutoral::HideTutoral() {
    coverUI->HideHand();
    coverUI->HideTutoral();
    // The dialogs go before the templates they were made from are released.
    for (const auto& dialog : std::exchange(dialogList, {}))
        dialog->Destroy();
    for (const auto& source : std::exchange(dialogPrefabList, {}))
        manager->Resources().ReleaseResource(source);
}

Routine EliminateTutoral::ShowStep(int frame) {
    co_await Frames(frame);
    // A touch may have ended the last step meanwhile.
    if (!ShouldTutotal())
        co_return;
    // Read after the wait, so that it is the step current now, not the one at the time of the
    // call.
    const TutoralWave& wave = *CurrentWave();
    // If this step was shown before, its button may still be lifted; it returns before its
    // position is read for the mask.
    PutButtonBack();
    coverUI->ShowTutoral({
        .maskSprite = RenderMask(wave),
        .screenPoint = manager->mainCamera->WorldToScreenPoint(manager->GetGridPosition(wave.infoH, wave.infoW)),
        .textContent = ReplaceAll(localization->GetValue(wave.info), ";", "\n"),
        .dialog = CreateDialog(wave.imageInfo),
        .endsAtAnyTouch = IsNoInteractTutoral(),
    });
    ShowHand(wave);
}

// Builds the lit shape out of real objects, has the mask camera turned into a sprite, and clears
// the objects away again within the same call.
Sprite EliminateTutoral::RenderMask(const TutoralWave& wave) {
    Camera& camera = *manager->maskCamera;
    if (wave.uiProp != PropType::None) {
        // The button's place is known on the screen, so it is converted into the mask camera's
        // world before the cover is put there.
        const Vec2 button = manager->GamingUI().GetPropScreenPosition(wave.uiProp).ScreenPosition();
        functionButtonCover->SetPosition(camera.ScreenToWorldPoint(button));
        functionButtonCover->SetActive(true);
    }

    const auto tiles = Object::Create("tiles", Owner());
    // A place without a cell counts as unlit.
    const auto isLit = [&](GridPlace place) {
        const auto grid = manager->GetCurrentGrids().At(place);
        return grid && Contains(showGrids, grid);
    };
    // Covers the largest possible board and not just the lit cells, because a tile depends on a
    // place's whole neighbourhood.
    for (int h = 0; h < EliminateConst::MAX_GRID_HEIGHT; ++h)
        for (int w = 0; w < EliminateConst::MAX_GRID_WIDTH; ++w) {
            const int neighbourhood = EliminateGridBackground::Neighbourhood({h, w}, isLit);
            if (!EliminateGridBackground::NeedsTile(neighbourhood))
                continue;
            const auto tile = maskBGGrid.Instantiate(tiles);
            tile->SetPosition(manager->GetGridPosition(h, w));
            tile->Get<EliminateGridBackground>()->ShowPieces(neighbourhood);
        }
    // A lesson about a cell that pieces leave from shows where they go.
    for (const auto& grid : showGrids)
        if (const auto exit = grid->CurrentExit())
            maskExit.Instantiate(tiles)->SetPosition(exit->MarkerPosition());

    // The mask has to be made while the tiles exist and the button's cover is active.
    Sprite mask = EliminateUtility::CreateTutoralMask(camera);
    tiles->DestroyNow();
    functionButtonCover->SetActive(false);
    return mask;
}

ObjectHandle EliminateTutoral::CreateDialog(const std::string& name) {
    // Null means a step without a dialog: no name given, a name that is not bare, or no template
    // found. Only a dialog that was made enters the lists that `HideTutoral` clears.
    if (name.empty())
        return nullptr;
    if (!IsBareName(name)) {
        Log::Warning("\"{}\" is not the name of a tutorial dialog", name);
        return nullptr;
    }
    const auto source = manager->Resources().GetResource(
        Format("{}tutoral/{}{}", EliminateConst::ASSET_ROOT, name, EliminateConst::TEMPLATE_EXTENSION));
    if (!source)
        return nullptr;
    dialogPrefabList.push_back(source);
    const auto dialog = dialogList.emplace_back(source.Instantiate(Owner()));
    SceneObjectExtension::SetLayerWithChildren(*dialog, EliminateConst::LAYER_EUI);
    return dialog;
}

void EliminateTutoral::ShowHand(const TutoralWave& wave) {
    if (wave.uiProp != PropType::None) {
        // Kept in the member so that `PutButtonBack` can lower the button later. The hand's
        // position is asked for after the lift.
        currentUiPropButtonMover = manager->GamingUI().GetPropScreenPosition(wave.uiProp);
        currentUiPropButtonMover->PullUpUiPropButton(coverUI->Rectangle(), coverUI->CoverCamera());
        return coverUI->ShowHand(currentUiPropButtonMover->ScreenPosition(), HandGesture::Tap);
    }
    // The same cell named twice gives no direction to swipe in, so no hand is shown.
    if (interGrids.empty() || (interGrids.size() > 1 && interGrids[0] == interGrids[1]))
        return coverUI->HideHand();
    // One cell gets a tap; with two, the hand starts at the first and moves towards the second.
    coverUI->ShowHand(manager->mainCamera->WorldToScreenPoint(interGrids[0]->Position()),
                      interGrids.size() == 1 ? HandGesture::Tap
                                             : GestureBetween(interGrids[0]->Place(), interGrids[1]->Place()));
}

} // namespace EliminateModule
