/*
 * Declares the mascot's component, whose idle timers run in OnFrame and whose other reactions
 * start from events and messages. Describe supplies the parameter names and the animator, and has
 * to come before Initialized, which already writes to that animator.
 */
#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
} // namespace engine

namespace EliminateModule {

class EliminateGamingUI;

// The mascot beside the board. She follows the play through the parameters of her animator.
class GamingGirl : public engine::Component {
public:
    // Inclusive: the last five moves count as short.
    static constexpr int SHORT_MOVE_COUNT = 5;
    static constexpr float NO_COLLECT_TARGET_INTERVAL = 7.5f;
    static constexpr float NO_OPERATION_INTERVAL = 10;

    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;
    void Initialized(EliminateManager& driver, EliminateGamingUI& gamingUI);

private:
    void OnFrame(float dt) override;
    void OnMovesChanged(int moves);
    void OnFreshTarget();
    void OnGameWinning();
    void OnGameLoseChanged(bool isLost);
    void OnKaixin1AnimDone();
    void ResetTriggers();
    // Reads the manager, so it can be asked only after Initialized.
    bool IsLevelOver() const;

    // The names of the animator's parameters.
    std::string interactionCount, resetNervous, shortMoves, collectTarget, hintTarget, noOperation, isGameLose,
        isGameWin, isGameWinTrigger;

    ManagerHandle manager;
    engine::Handle<engine::Animator> animator;
    int targetCollectCount = 0;
    // This timer and the next count up in seconds from the last reset.
    float curNoCollectTargetInterval = 0;
    float curNoOperationInterval = 0;
    // A point on the clock of Time::Now, not a countdown; 0 lets the first target cheer at once.
    float nextPlayCollectTargetTime = 0;
};

} // namespace EliminateModule
