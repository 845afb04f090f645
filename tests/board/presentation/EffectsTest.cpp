/*
 * Sets off specials, alone or in pairs, in the middle of a full 9 by 9 board and checks that the
 * expected effect appears and is gone again afterwards. A case drags the two pieces together, or
 * double-taps the left one when it has no partner. The test then waits for the effect, steps on to
 * its peak, takes the picture and lets the board come to rest.
 */
#include "engine/core/Format.h"
#include "support/board/BoardTest.h"

namespace EliminateModule::test {
namespace {

class EffectsTest : public BoardTest {
protected:
    // Without matches, with two pieces side by side in the middle.
    static Drawing BoardWith(const std::string& left, const std::string& right) {
        Drawing rows(9);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                // Colours go up by one along a row and by two from row to row, round a cycle of
                // five, so no two neighbours are equal.
                const std::string plain = std::to_string((row * 2 + column) % 5 + 1);
                rows[row] += column == 0 ? "" : " ";
                rows[row] += row == 4 && column == 4 ? left : row == 4 && column == 5 ? right : plain;
            }
        }
        return rows;
    }

    // The effects of reactions that are out of the pool; the magic meter's stay all the time.
    static std::vector<std::string> RunningEffects() {
        std::vector<std::string> names;
        for (const auto& effect : Find("effects").Children())
            if (effect->IsActive() && !effect->Name().starts_with("effect_energy"))
                names.push_back(effect->Name());
        return names;
    }
};

// Also leaves a picture of each in the build folder's screenshots, for people to look at.
TEST_F(EffectsTest, EverySpecialAndCombinationShowsItsEffectAndPutsItAway) {
    struct Case {
        const char* left;
        const char* right;
        const char* effect;
        // Counted from the moment the effect is first seen, not from the input, so a slow lead-in
        // does not shift the picture.
        float secondsToPeak;
    };
    const Case cases[] = {{"H1", "", "effect_horizon1", 0.12f},     {"V5", "", "effect_vertical5", 0.12f},
                          {"B2", "", "effect_bomb2", 0.26f},        {"M4", "", "fly_missle", 0.45f},
                          {"H1", "V1", "effect_vertical1", 0.12f},  {"H6", "B6", "effect_horizon6", 0.12f},
                          {"B1", "B6", "effect_bomb6", 0.26f},      {"M1", "M3", "fly_missle", 0.5f},
                          {"M2", "B1", "effect_bomb1", 0.26f},      {"M2", "V5", "effect_vertical", 0.12f},
                          {"X", "1", "effect_exchange_line", 0.8f}, {"X", "H5", "effect_horizon5", 0.4f},
                          {"X", "B2", "effect_bomb2", 0.5f},        {"X", "M4", "fly_missle", 0.7f},
                          {"X", "X", "effect_exchange_two", 3.7f}};
    for (const auto& [left, right, effect, secondsToPeak] : cases) {
        const std::string name = engine::Format("{}{}", left, right);
        SCOPED_TRACE(name);
        Start(BoardWith(left, *right ? right : "3"));
        if (*right)
            DragCell({4, 4}, {4, 5});
        else
            DoubleTapCell({4, 4});
        // Compares only the beginning of the name, so "effect_vertical" accepts a beam of
        // whichever colour the combination makes.
        const auto isWanted = [&](const std::string& running) { return running.starts_with(effect); };
        ASSERT_TRUE(StepUntil([&] { return std::ranges::any_of(RunningEffects(), isWanted); }, 5));
        StepSeconds(secondsToPeak);
        Screenshot("effects/" + name, 320);
        Settle();
        StepSeconds(3);
        // An effect that stayed active after its reaction would be listed here and would also
        // spoil the search in the next case.
        EXPECT_EQ(RunningEffects(), std::vector<std::string>());
    }
}

} // namespace
} // namespace EliminateModule::test
