// The fixture of the long runs: the whole game on the desktop host, and a curious player who finds the way from
// wherever the game is to the next level, by touch alone.
#pragma once

#include "engine/core/Random.h"
#include "support/game/GameTest.h"

#include <map>

namespace engine {
class Button;
} // namespace engine

namespace Tessel::Framework::MatchGame::test {

// How long a run is: that environment variable, or the full size.
int SoakSize(const char* variable, int fullSize);

class SoakTest : public GameTest {
protected:
    SoakTest();

    // Seeds both the game and the player.
    void Seed(int number);
    // Restarts with a new host, as a new process would: what the old one had yet to say is lost.
    void ComeBackAfter(engine::TimeSpan time);
    // Throws when the game stalls on the way; gives up once the test has failed.
    void PlayUntil(const std::function<bool()>& done);

    static std::vector<engine::Handle<engine::Button>> RunningButtons();
    // A level is on the screen with nothing over it.
    static bool IsOnBoard();

    bool Chance(int percent) { return random.Range(0, 100) < percent; }
    template <class Choices>
    auto OneOf(const Choices& choices) {
        return choices[random.Range(0, static_cast<int>(std::size(choices)))];
    }

    engine::RandomStream random;
    int wins = 0;
    int losses = 0;
    std::map<std::string, int> tapsByWindow;

private:
    void TakeAStep();
    void PlayBoard();
    void AnswerHost();
    void GoForNewestLevel();
    void TapSomething();
};

} // namespace Tessel::Framework::MatchGame::test
