// A level file, read and built into a board.
#include "Fuzzer.h"
#include "board/model/level/EliminateConst.h"
#include "engine/assets/Assets.h"
#include "support/board/BoardTest.h"

using namespace EliminateModule;

namespace {

// Members are built in the order written and before the constructor's body, so SetUpBoard runs
// when both the resources and the application exist.
struct Board {
    Board() { test::SetUpBoard(resources); }

    test::ContentResources resources;
    fuzz::Headless headless;
};

} // namespace

void fuzz::Fuzz(std::string_view input) {
    Reused<Board>();
    engine::Assets::Override(std::string(EliminateConst::LEVEL_PREPATH) + "900.txt", std::string(input));

    // The callback shares ownership of the state, so a call that comes after this function has
    // been left still writes to live memory.
    const auto state = std::make_shared<LoadingState>(LoadingState::LOADING);
    // Level 900 matches the "900.txt" overridden above, so the load reads the input.
    Eliminate::instance().Retry({.Level = 900, .OneStarScore = 1, .TwoStarScore = 2, .ThreeStarScore = 3}, {},
                                [state](const EliminateGameLoadInfo& info) { *state = info.LoadingState(); });
    Require(test::StepUntil([&] { return *state != LoadingState::LOADING; }), "a load ends");
    Require(*state == LoadingState::OK || *state == LoadingState::LEVEL_DATA_ERROR,
            "a load succeeds or blames the data");
    test::StepFrames(10);
}
