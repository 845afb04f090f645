#pragma once

#include "economy/tracking/ResChangedData.h"
#include "engine/core/DateTime.h"
#include "engine/mvvm/Messenger.h"
#include "engine/scene/Routine.h"

namespace Tessel::Framework::MatchGame {

class KnapsackItemMgr;
class PlayerPrefService;

// The player's lives: at most five, one back every twelve minutes, and an infinite mode that lasts until a deadline.
// It runs its timers while the game runs, catches up on the time the game was closed, and tells of both through the
// messages of LifeMessages.h.
class PlayerLifeService {
public:
    static constexpr int MaxLife = 5;
    static constexpr int SecondsPerLife = 12 * 60;

    PlayerLifeService();
    ~PlayerLifeService();

    bool Inifite() const { return inifite; }
    void SetInifite(bool value);
    int Life() const { return life; }
    void SetLife(int value);
    // Until infinite lives end or, without them, until the next life.
    int SecondsLeft() const;

    // Reports the change that is left after the cap.
    void ChangeLifeNum(int lifeOffset, const ResChangedData& context);
    // Starts infinite mode, or adds to what is left of it.
    void ChangeLifeToInifiteState(double seconds);
    bool CheckLifeAvailableOnEnterGame() const { return inifite || life > 0; }
    // Takes the life for a level that was left without a win.
    void LifeComputeOnExitGame(const std::string& page);

    engine::Messenger& Messenger() { return messenger; }

private:
    void DealWithLifeState();
    void DealNormalLifeState();
    void DealNormalLifeTimeState(engine::DateTime deadline);
    engine::DateTime ReadDeadline(const char* key, double secondsIfUnreadable);
    void Regain(int lives);
    void StartWaitForNextLife();

    PlayerPrefService& playerPrefService;
    KnapsackItemMgr& knapsackService;
    bool inifite = false;
    int life = 0;
    engine::Messenger messenger;
    engine::RoutineHandle infiniteLifeTimeRoutine;
    engine::RoutineHandle normalLifeTimeRoutine;
};

} // namespace Tessel::Framework::MatchGame
