#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateTutoralData.h"
#include "board/presentation/hud/UiPropButtonMover.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>

namespace EliminateModule {

class EliminateCoverUI;
struct EliminateHintInfo;
class EliminateLocalization;

// Runs the steps of a level's tutorial. A step lights part of the board, lets the player touch only certain cells or
// one booster, and points at them. A level without steps goes the same way, and is done at once.
class EliminateTutoral : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void InitialTutoral(const EliminateTutoralData& tutoralData, ManagerHandle driver, EliminateLocalization* texts,
                        EliminateCoverUI* cover);
    // The listeners are told once.
    void AddOnTutoralCompletedEvent(std::function<void()> action);

    // Steps remain.
    bool ShouldTutotal() const { return waveCount < waves.size(); }
    void NextTutoral();
    // Shows the step after that many frames. When none remains, it finishes the tutorial and answers false.
    bool ShowTutoral(int frame);
    void HideTutoral();

    // The step only informs, and any touch ends it.
    bool IsNoInteractTutoral() const;
    // `order` is 0 for a touch or the first cell of a swap, and 1 for the second; `isTap` means a double tap.
    bool IsInteractGrid(GridHandle interGrid, std::size_t order, bool isTap) const;
    bool IsInteractUIProp(PropType propType) const;
    // False everywhere once no step remains.
    bool IsLitByAnyStep(GridPlace place) const;
    std::optional<EliminateHintInfo> TutoralHintInfo() const;

    // Null once no step remains.
    const TutoralWave* CurrentWave() const { return ShouldTutotal() ? &waves[waveCount] : nullptr; }
    const GridList& InteractGrids() const { return interGrids; }

private:
    GridList FindCells(const std::vector<int>& rows, const std::vector<int>& columns) const;
    void ResolveStep();
    void PutButtonBack();
    engine::Routine ShowStep(int frame);
    engine::Sprite RenderMask(const TutoralWave& wave);
    ObjectHandle CreateDialog(const std::string& name);
    void ShowHand(const TutoralWave& wave);

    engine::Template maskBGGrid;
    engine::Template maskExit;
    ObjectHandle functionButtonCover;

    ManagerHandle manager;
    engine::Handle<EliminateLocalization> localization;
    engine::Handle<EliminateCoverUI> coverUI;
    std::vector<TutoralWave> waves;
    std::size_t waveCount = 0;
    GridList interGrids;
    GridList showGrids;
    std::vector<GridPlace> allShowGrids;
    std::vector<ObjectHandle> dialogList;
    // The templates of those dialogs, handed back when the step hides.
    std::vector<engine::Template> dialogPrefabList;
    std::vector<std::function<void()>> onTutoralCompleted;
    std::optional<UiPropButtonMover> currentUiPropButtonMover;
};

} // namespace EliminateModule
