#pragma once

#include "board/play/Eliminate.h"
#include "engine/scene/Component.h"
#include "shell/resources/BundleResourcesManager.h"

#include <array>

namespace engine {
class Button;
class Image;
class InputField;
class Text;
} // namespace engine

namespace EliminateModule {

// The developer scene that drives the board alone: choose a level, see its targets, play it with plenty of boosters,
// and read the result.
class EliminateDemo : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void Next() { Browse(1); }
    void Previous() { Browse(-1); }
    void ShowPreWindow();
    void ShowCurrentTargetInfo();
    void OnGameStateChanged(GameState state);
    void Show();

private:
    struct TargetRow {
        std::array<engine::Handle<engine::Image>, 3> icons;
        std::array<engine::Handle<engine::Text>, 3> counts;

        void Describe(engine::Fields& f);
        void Show(const std::vector<engine::Sprite>& sprites, const std::vector<int>& numbers) const;
    };
    // Missiles, lines across, lines down, bombs and colour balls.
    using SpecialCounters = std::array<engine::Handle<engine::Text>, 5>;

    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void InitialBoard();
    void Browse(int step);
    // The level and the play count, when both inputs are numbers.
    std::optional<std::pair<int, int>> ChosenLevel() const;
    // Or none of them.
    void ShowOnly(ObjectHandle panel);
    void OnLoadCompleted(LoadingState state);
    void OnWinned(int bonusCount, const EliminateStatisticsData& statistics);
    void OnLosed(const EliminateLoseInfo& loseInfo);
    void BuySteps();
    void CloseLevel();

    bool bundleMode = true;
    engine::Handle<engine::Text> FPS, loadingInfo, winnedBonusCount, loseType;
    engine::Handle<engine::InputField> levelInput, subLevelInput;
    engine::Handle<engine::Button> levelButton, nextButton, previousButton, preOKButton, preCancelButton, winOKButton,
        loseBuyStepButton, loseCancelButton;
    ObjectHandle levelChoice, preWindow, winInfo, loseWindow;
    TargetRow preTargets, loseTargets;
    SpecialCounters winCounters, loseCounters;

    Tessel::Framework::MatchGame::BundleResourcesManager resources;
    int frameCount = 0;
    float timeCount = 0;
    float timeInterval = 0.5f;
};

} // namespace EliminateModule
