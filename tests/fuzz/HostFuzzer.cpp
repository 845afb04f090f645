// A text from the host, sent to each of the game's listeners.
#include "Fuzzer.h"
#include "app/Game.h"
#include "engine/scene/Object.h"
#include "support/game/ScriptedHost.h"

using namespace Tessel::Framework::MatchGame;

namespace {

// Its constructor returns only once the LaunchScreen object has left the scene, so no input meets
// a half-started game. What one input changes in the game stays there for the next, until Reused
// makes a new stage.
struct RunningGame {
    RunningGame() {
        game.LoadScene();
        fuzz::Require(engine::test::StepUntil([] { return !engine::Object::FindInScene("LaunchScreen"); }),
                      "the game starts");
    }

    static GameOptions Options() {
        GameOptions options{.dataFolder = engine::test::BuildFolder(), .application = engine::test::HeadlessOptions()};
        options.application.host = std::make_shared<test::ScriptedHost>();
        return options;
    }

    Game game{Options()};
};

} // namespace

void fuzz::Fuzz(std::string_view input) {
    // Comes before Host::Current(), since making the stage is what hands the application its
    // ScriptedHost.
    Reused<RunningGame>();
    engine::Host& host = *engine::Host::Current();
    host.Post("SDKMessageHandle", "OnSDKMessage", std::string(input));
    host.Post("OrvelSDKListener", "onAdEvent", std::string(input));
    host.Post("OrvelSDKListener", "OnExit", std::string(input));
    // All three posts are made before a frame is stepped here.
    engine::test::StepFrames();
}
