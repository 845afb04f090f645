/*
 * Turns events of the game and its UI into animator parameters. Initialized subscribes to them and
 * stores the manager, which IsLevelOver needs. Moves and collected targets restart two idle
 * timers, and OnFrame fires a trigger when one runs out. Once the level is won or lost, moves and
 * targets no longer reach the animator, so the win and lose parameters lead.
 */
#include "board/presentation/scenery/GamingGirl.h"

#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(GamingGirl);

namespace {

// The shortest time between two cheers: after one at 10.0, targets collected before 11.5 bring no
// other.
constexpr float CHEER_INTERVAL = 1.5f;

} // namespace

void GamingGirl::Describe(Fields& f) {
    f("interactionCount", interactionCount);
    f("resetNervous", resetNervous);
    f("shortMoves", shortMoves);
    f("collectTarget", collectTarget);
    f("hintTarget", hintTarget);
    f("noOperation", noOperation);
    f("isGameLose", isGameLose);
    f("isGameWin", isGameWin);
    f("isGameWinTrigger", isGameWinTrigger);
    animator = Owner().Get<Animator>();
}

void GamingGirl::Answer(Message& m) {
    // Messages are matched by this string, so it has to change together with its sender.
    m.On("OnKaixin1AnimDone", this, &GamingGirl::OnKaixin1AnimDone);
}

void GamingGirl::Initialized(EliminateManager& driver, EliminateGamingUI& gamingUI) {
    manager = driver;
    gamingUI.AddInteractionCountdownChangedEvent(this, [this](int moves) { OnMovesChanged(moves); });
    gamingUI.AddFreshTargetEvent(this, [this](EliminateItemType, int) { OnFreshTarget(); });
    driver.OnGameWinning.Subscribe(this, [this](const EliminateStatisticsData&) { OnGameWinning(); });
    driver.OnGameLoseChanged.Subscribe(this, &GamingGirl::OnGameLoseChanged);
    // Clears the outcome of an earlier level, which would otherwise keep her in its pose.
    animator->SetBool(isGameLose, false);
    animator->SetBool(isGameWin, false);
}

bool GamingGirl::IsLevelOver() const {
    return manager->IsInWinState() || manager->IsGameLose();
}

void GamingGirl::OnFrame(float dt) {
    const auto tick = [&](float& timer, float interval, const std::string& trigger) {
        if ((timer += dt) < interval)
            return;
        // Starting again from zero repeats the trigger: with no target collected, the hint comes
        // about every 7.5 seconds.
        timer = 0;
        animator->SetTrigger(trigger);
    };
    tick(curNoCollectTargetInterval, NO_COLLECT_TARGET_INTERVAL, hintTarget);
    tick(curNoOperationInterval, NO_OPERATION_INTERVAL, noOperation);
}

void GamingGirl::OnMovesChanged(int moves) {
    if (IsLevelOver())
        return;
    curNoOperationInterval = 0;
    // Written on each change, so the bool also goes back: 5 moves set it, and extra moves that
    // bring the count to 6 clear it.
    animator->SetBool(shortMoves, moves <= SHORT_MOVE_COUNT);
    animator->SetInteger(interactionCount, moves);
}

void GamingGirl::OnFreshTarget() {
    // Reset before the test below, so that a target too soon for a cheer still puts off the hint.
    curNoCollectTargetInterval = 0;
    if (IsLevelOver() || Time::Now() < nextPlayCollectTargetTime)
        return;
    animator->SetTrigger(collectTarget);
    ++targetCollectCount;
    nextPlayCollectTargetTime = Time::Now() + CHEER_INTERVAL;
}

void GamingGirl::OnGameWinning() {
    // Has to come first: the list includes isGameWinTrigger, so a later reset would take back the
    // trigger set below. It also drops pending cheers and hints that could play over the win.
    ResetTriggers();
    animator->SetBool(isGameWin, true);
    animator->SetTrigger(isGameWinTrigger);
}

// Also called with false when a loss is taken back, which lets her leave the losing pose.
void GamingGirl::OnGameLoseChanged(bool isLost) {
    ResetTriggers();
    animator->SetBool(isGameLose, isLost);
}

void GamingGirl::OnKaixin1AnimDone() {
    targetCollectCount = 0;
    Log::Debug("OnKaixin1AnimDone");
}

void GamingGirl::ResetTriggers() {
    // Only triggers belong here; the bools and the move count keep their values.
    for (const auto& trigger : {resetNervous, collectTarget, noOperation, hintTarget, isGameWinTrigger})
        animator->ResetTrigger(trigger);
}

} // namespace EliminateModule
