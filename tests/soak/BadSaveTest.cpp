// What the whole game makes of a save that is damaged or can't be written.
#include "engine/core/Files.h"
#include "soak/SoakTest.h"
#include "support/FullDisk.h"
#include "support/NoPrivilege.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using engine::test::FullDisk;
using engine::test::NoPrivilege;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

// Every test starts with a finished save at level 12 on the disk and a copy of its bytes in sound.
class BadSave : public SoakTest {
protected:
    BadSave() {
        LaunchAtHome(12);
        // The file is read after the game has quit, so sound is what a finished game leaves
        // behind.
        Quit();
        sound = Files::ReadText(path);
    }
    void WinALevel() {
        // The level is captured once, when the lambda is made, and then compared at each step, so
        // lost games are simply played on from.
        PlayUntil([&, level = Game().CurPlayerLevel()] { return Game().CurPlayerLevel() > level; });
    }

    const std::string path = SaveFolder() + "/save.db";
    std::string sound;
};

TEST_F(BadSave, ADamagedOneIsReportedAndKeptAndANewGameBegins) {
    // Cut to half, cut to 50 bytes, overwritten at the start, and overwritten further in. The
    // suffixes count up because the copies kept in earlier rounds are still in the folder and must
    // not be replaced.
    const std::pair<std::string, std::string> damages[] = {
        {sound.substr(0, sound.size() / 2), ".damaged"},
        {sound.substr(0, 50), ".damaged-2"},
        {std::string(sound).replace(0, 100, 100, '?'), ".damaged-3"},
        {std::string(sound).replace(4096, 2000, 2000, '?'), ".damaged-4"},
    };
    for (const auto& [bytes, suffix] : damages) {
        Files::WriteText(path, bytes);
        ExpectError(Format("the save {0} is damaged; it is kept as {0}{1}, and the game starts anew", path, suffix));
        Launch();
        EXPECT_EQ(Game().CurPlayerLevel(), 1);
        // Playing on and quitting stores a new save at the same path, which must leave the kept
        // copy as it was.
        WinALevel();
        Quit();
        EXPECT_TRUE(Files::ReadText(path + suffix) == bytes) << suffix;
    }
}

TEST_F(BadSave, AReadOnlyOneIsRefusedAndKept) {
    // Permission bits don't hold back a privileged user, so without this the launches below could
    // succeed.
    const NoPrivilege ordinaryUser;
    for (const std::string& locked : {path, SaveFolder()}) {
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<Error>(HasSubstr(path + " can't be written"))) << locked;
        // Given back before the next round, so that each round tests one lock alone and the last
        // launch finds none.
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_TRUE(Files::ReadText(path) == sound) << locked;
    }
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 12);
}

TEST_F(BadSave, AFullDiskIsReportedAndTheGameGoesOnAndWhatWasSavedIsKept) {
    Launch();
    ExpectError("progress is not being saved");
    {
        const FullDisk full;
        WinALevel();
        // The quit has to come while the disk is still full, or it would store the win. The next
        // launch is therefore at 12 again, not 13.
        Quit();
    }
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 12);
    EXPECT_EQ(Coins(), 900);
}

TEST_F(BadSave, WhatWasWonOnAFullDiskIsKeptWhenThereIsRoomAgainBeforeTheQuit) {
    Launch();
    ExpectError("progress is not being saved");
    {
        // Here the room returns before the quit, which then stores the win that could not be
        // written earlier: 13.
        const FullDisk full;
        WinALevel();
    }
    Quit();
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 13);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
