#pragma once

#include "board/model/level/EliminateEnums.h"
#include "engine/core/Math.h"

#include <functional>

namespace EliminateModule {

class EliminateGameLoadInfo;
class EliminatePrePropData;
struct EliminateLoseInfo;
struct EliminateStatisticsData;
struct EliminateSyntheticCounter;

using LoadListener = std::function<void(const EliminateGameLoadInfo&)>;
using ResourceLoadingListener = std::function<void(float progress, bool isDone)>;
// Called with false on every frame of a flight, and with true once it has arrived.
using FlightListener = std::function<void(bool hasArrived)>;

// Through these the board reports to the game around it. Each event has one listener at most, which may close the
// level or start another.
struct BoardListeners {
    std::function<void(int level)> onGameStart;
    // What of the boosters handed in for the level's start the board has put in place, told in the frame in which it
    // places them, once a level. A revive's boosters and the rush's gift are not told.
    std::function<void(int level, const EliminatePrePropData& placed)> OnPrePropsPlaced;
    // The number is always 0.
    std::function<void(int, const EliminateStatisticsData&)> OnGameWinned;
    std::function<void(const EliminateLoseInfo&)> OnGameLosed;
    std::function<void(const EliminateStatisticsData&)> OnBackButtonClicked;
    std::function<void(bool isMuted)> musicChangedEvent;
    std::function<void(bool isMuted)> soundChangedEvent;
    // There is no move, and no reshuffle would give one. The level is lost next.
    std::function<void()> RefreshToMany;
    std::function<void(const EliminateSyntheticCounter&, engine::Vec2 position)> onPropSynthetic;
    std::function<void(PropType)> OnPropUsed;
    std::function<void(PropType)> OnBuyProp;
    // The board never raises this one.
    std::function<void(GameState)> OnGameStateChanged;
};

// Calls a copy, so that a listener may replace itself.
template <class Listener, class... Args>
void Tell(Listener listener, const Args&... args) {
    if (listener)
        listener(args...);
}

} // namespace EliminateModule
