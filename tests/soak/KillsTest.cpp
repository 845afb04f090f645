// SOAK_KILLS times a child process plays on a save and is killed while it stores a win, a purchase or a claim. It notes
// what the player owns just before each commit, and the save must then hold one of its last two notes exactly.
#include "activities/lottery/LotteryService.h"
#include "activities/starbox/StarBoxService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/progress/PassLevelInfo.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "engine/scene/Object.h"
#include "shell/prefs/PresistentKey.h"
#include "shell/prefs/PresistentService.h"
#include "soak/SoakTest.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

constexpr int KillsPerSave = 8;
constexpr int PlayerLevels[] = {26, 8, 18, 36, 12};
constexpr int Packages[] = {10001, 10008};

struct Ledger {
    static Ledger OfGame() {
        GameStart& game = GameStart::Instance();
        Ledger ledger{.level = game.CurPlayerLevel(),
                      .stars = game.StarBoxService().StarNum(),
                      .payments = game.PresistentService().GetPresistentInt(PresistentKey::PlayerPayTimes).Get()};
        using enum KnapItemType;
        std::ranges::transform(std::array{Coin, InfiniteLife, PreBomb, PreHor, PreSame, InHammer, InCross},
                               ledger.goods.begin(),
                               [&](KnapItemType kind) { return game.KnapsackService().GetItemCount(kind); });
        return ledger;
    }
    bool operator==(const Ledger&) const = default;

    int level = 0;
    int stars = 0;
    int payments = 0;
    std::array<int, 7> goods{};
};

// The kernel sends the signal, so it comes between any two instructions.
void KillThisProcessIn(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{.it_value = {.tv_nsec = microseconds * 1000}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw Error("There is no timer to kill the game with.");
}

class EveryFrame : public Component {
public:
    std::function<void()> action;

private:
    void OnLateFrame(float) override { action(); }
};

class Kills : public SoakTest, public testing::WithParamInterface<int> {
protected:
    // One who shops asks for a package at every few steps, and only payments count as changes.
    void PlayUntilKilled(int changes, long microseconds, bool shops) {
        const LogCapture errors([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                std::cerr << line << '\n';
                std::_Exit(EXIT_FAILURE);
            }
        });
        Launch();
        std::ofstream notes(folder / "notes", std::ios::binary);
        Ledger last;
        const auto note = [&] {
            const Ledger before = std::exchange(last, Ledger::OfGame());
            if (last == before)
                return;
            notes.write(reinterpret_cast<const char*>(&last), sizeof last).flush();
            if ((!shops || last.payments > before.payments) && changes-- == 0)
                KillThisProcessIn(microseconds);
        };
        note();
        Object::Create("Clerk")->Add<EveryFrame>()->action = note;
        PlayUntil([&] {
            if (shops && Chance(30))
                Game().IAPService().Buy(Game().IAPService().GetStorePackageItemForID(OneOf(Packages))->CommodityID);
            return false;
        });
    }

    std::vector<Ledger> ReadNotes() const {
        std::ifstream file(folder / "notes", std::ios::binary);
        std::vector<Ledger> notes;
        for (Ledger note; file.read(reinterpret_cast<char*>(&note), sizeof note);)
            notes.push_back(note);
        return notes;
    }

private:
    engine::test::TempFolder folder;
};

TEST_P(Kills, LeaveEachFrameWholeOrAbsent) {
    LaunchAtLevel(PlayerLevels[GetParam() % std::size(PlayerLevels)]);
    std::map<std::string, int> tally;
    for (int kill = 0; kill < KillsPerSave; ++kill) {
        Quit();
        Seed(GetParam() * KillsPerSave + kill);
        startTime = startTime + TimeSpan::FromHours(13);
        // Most kills fall in or around the commit, which takes about a tenth of a millisecond.
        const int changes = random.Range(1, 8);
        const int microseconds = random.Range(1, Chance(80) ? 300 : 20'000);
        ASSERT_EXIT(PlayUntilKilled(changes, microseconds, kill % 3 == 0), testing::KilledBySignal(SIGKILL), "");

        const std::vector<Ledger> notes = ReadNotes();
        ASSERT_GE(notes.size(), 2u);
        for (std::size_t i = 1; i < notes.size(); ++i)
            EXPECT_TRUE(notes[i].payments == notes[i - 1].payments || notes[i].goods != notes[i - 1].goods)
                << "a payment came without its goods";

        // The prize of a spin that was cut short is not in the notes yet, nor a win that a kill in bonus time left
        // owed.
        Launch([](PlayerPrefService& prefs) {
            prefs.SetInt(LotteryService::OwedPrizeSaveKey, 0);
            prefs.SetObject(GameStart::OwedWinSaveKey, PassLevelInfo{});
        });
        const Ledger saved = Ledger::OfGame(), before = notes.end()[-2], after = notes.back();
        ASSERT_TRUE(saved == before || saved == after) << "after kill " << kill;
        ++tally[saved == after ? "whole" : "absent"];
        ++tally[after.level > before.level         ? "wins"
                : after.payments > before.payments ? "purchases"
                                                   : "claims and spending"];
    }
    std::string line = Format("soak: {} kills", KillsPerSave);
    for (const auto& [what, count] : tally)
        line += Format(", {} {}", count, what);
    std::cout << line + "\n";
}

INSTANTIATE_TEST_SUITE_P(, Kills, testing::Range(0, SoakSize("SOAK_KILLS", 200) / KillsPerSave));

} // namespace
} // namespace Tessel::Framework::MatchGame::test
