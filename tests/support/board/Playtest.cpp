/*
 * Plays a level through the running game and measures how a bot fares. The constructor reads the
 * level's data, Open seeds the random numbers and loads the board, and Play lets a Bot loose on it
 * and turns a win's statistics into a Result. The board is reached through the Eliminate
 * singleton, so two playtests can't hold a board each at once.
 */
#include "support/board/Playtest.h"

#include "board/model/level/EliminateConst.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "support/board/BoardTest.h"

namespace EliminateModule::test {

using namespace engine;

namespace {

std::vector<Source> LevelRows() {
    return Assets::ReadJson("tables/LevelData.json").Items();
}

} // namespace

// Takes the ID of the last row, so the table has to be in ascending order and must not be empty.
int Playtest::LevelCount() {
    return LevelRows().back()["ID"].As<int>();
}

Playtest::Playtest(int level, int extraMoves) : level(level) {
    const std::string file = Format("{}{}.txt", EliminateConst::LEVEL_PREPATH, level);
    cover = EliminateLevelCoverData::ToCoverData(Assets::Read(file)).value();
    for (const Source& row : LevelRows())
        if (row["ID"].As<int>() == level)
            hard = row["Type"].As<int>() != 0;
    for (EliminateLevelData& variant : cover.subLevels)
        variant.countDown += extraMoves;
    // Open asks for the level by its number alone, so added moves reach the board by way of the
    // asset. Without extra moves the file is served as it is.
    if (extraMoves != 0)
        Assets::Override(file, EliminateLevelCoverData::ToCoverString(cover));
}

void Playtest::Open(int seed, int attempt) const {
    const std::vector<int>& scores = cover.subLevels.front().scores;
    // Gives each level its own range of seeds: level 12 with seed 7 uses 1200007. Ranges stay
    // apart while seeds run from 0 to 99999.
    Random::Seed(level * 100'000 + seed);
    // Shared with the callback, which may still run after a timeout has thrown out of this
    // function.
    const auto state = std::make_shared<LoadingState>(LoadingState::LOADING);
    Eliminate::instance().Retry({.Level = level,
                                 .Times = attempt,
                                 .OneStarScore = scores[0],
                                 .TwoStarScore = scores[1],
                                 .ThreeStarScore = scores[2]},
                                {}, [state](const EliminateGameLoadInfo& info) { *state = info.LoadingState(); });
    if (!StepUntil([&] { return *state != LoadingState::LOADING; }) || *state != LoadingState::OK)
        throw Error("level {} did not load: {}", level, EnumName(*state));
    Eliminate::instance().Manager()->UiCover()->SkipTargetsPromptAnimation();
}

Playtest::Result Playtest::Play(int seed, int attempt, float carelessness) const {
    Open(seed, attempt);
    const auto won = std::make_shared<std::optional<EliminateStatisticsData>>();
    // Subscribed before the bot's first move, so that the win can't go by unheard. The handler
    // shares the holder because it may outlive this call.
    Eliminate::instance().AddGameWinnedEvent([won](int, const EliminateStatisticsData& result) { *won = result; });

    Bot bot(seed);
    bot.carelessness = carelessness;
    Result result{.outcome = bot.Play()};
    if (result.outcome != Outcome::Won)
        return result;
    // A win whose statistics don't arrive in time is returned as a default Result, with the
    // outcome Stuck.
    if (!StepUntil([&] { return won->has_value(); }))
        return {};
    const std::vector<int>& scores = cover.subLevels.front().scores;
    result.movesUsed = (*won)->LevelMovesUsed;
    result.movesLeft = std::max((*won)->LevelMoves - result.movesUsed, 0);
    result.score = (*won)->GetTotalScore();
    // A win is worth one star whatever its score; scores[0] is not looked at. With 1000, 15000 and
    // 20000, a score of 16000 gives 1 + 1 + 0 = 2 stars.
    result.stars = 1 + (result.score >= scores[1]) + (result.score >= scores[2]);
    return result;
}

} // namespace EliminateModule::test
