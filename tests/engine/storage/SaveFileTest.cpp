#include "engine/storage/SaveFile.h"

#include "support/Folders.h"

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

// Two games started at the same moment on a folder with no save yet: one plays, and the other is told that the save
// is in use. Neither may be refused for the other's sake alone.
TEST(SaveFiles, OfTwoStartsAtOnceOnANewSaveExactlyOneWins) {
    // The rounds run side by side, since each loser waits a moment for the lock.
    constexpr int Rounds = 40;
    struct Round {
        TempFolder folder;
        std::latch start{2};
        std::unique_ptr<SaveFile> opened[2];
        std::string refusals[2];
    };
    std::vector<Round> rounds(Rounds);
    {
        std::vector<std::jthread> games;
        for (Round& round : rounds)
            for (int which = 0; which < 2; ++which)
                games.emplace_back([&round, which] {
                    round.start.arrive_and_wait();
                    try {
                        round.opened[which] = std::make_unique<SaveFile>(round.folder / "save.db");
                    } catch (const Error& error) {
                        round.refusals[which] = error.what();
                    }
                });
    }
    for (const Round& round : rounds) {
        ASSERT_NE(round.opened[0] == nullptr, round.opened[1] == nullptr)
            << (round.opened[0] ? "both won" : round.refusals[0] + " | " + round.refusals[1]);
        EXPECT_NE(round.refusals[round.opened[0] ? 1 : 0].find("in use"), std::string::npos);
    }
}

} // namespace
} // namespace engine::test
