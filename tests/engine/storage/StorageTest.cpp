/*
 * Drives the key-value save store against real files in temporary folders and checks what is on
 * disk afterwards, what the player is told, and what goes to the log. The save tests share a
 * fixture in which Reopen stands for a launch of the game: it drops the store in use and opens the
 * save again, so whatever was not committed is lost. Trouble comes from guard objects that act on
 * the disk or the user's rights while they live, and from files damaged while no store has them
 * open. The last test checks the ciphers.
 */
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FailingDisk.h"
#include "support/Folders.h"
#include "support/FullDisk.h"
#include "support/LogTest.h"
#include "support/NoPrivilege.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <random>
#include <thread>

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

// A directory is walked in no set order, so the names are sorted to let tests compare them with a
// list. Folders inside are named but not entered.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Of the place and what is in it, by name, where it can be looked at.
std::map<std::string, fs::perms> PermissionsIn(const std::string& place) {
    // Errors go into a code instead of being thrown, since some of the places looked at can't be
    // listed or are plain files; the map then holds the place alone. symlink_status gives the mode
    // of a link itself, so a link to nothing can be looked at too.
    std::map<std::string, fs::perms> found;
    std::error_code unknown;
    found[place] = fs::symlink_status(place, unknown).permissions();
    for (fs::directory_iterator entry(place, unknown), end; !unknown && entry != end; entry.increment(unknown))
        found[entry->path().string()] = entry->symlink_status(unknown).permissions();
    return found;
}

// Reads one value through a store of its own, which is closed on return. The fixture's store must
// not have the same folder open meanwhile.
std::optional<std::string> SavedIn(const std::string& file, std::string_view key) {
    KeyValueStore save;
    save.Open(file);
    return save.Get(key);
}

class Saves : public LogTest {
protected:
    KeyValueStore& Reopen() {
        // emplace destroys the old store before it makes the new one, and so gives up the save;
        // with both alive the new one would be refused. The report is set before Open, as Open
        // itself may find damage and tell of it.
        store.emplace().SetTroubleReport([this](const std::string& message) { told.push_back(message); });
        store->Open(path);
        return *store;
    }

    TempFolder folder;
    // The folder "new" isn't there at first, so opening the store has to make it too.
    std::string path = folder / "new/save.db";
    std::optional<KeyValueStore> store;
    // What the player was told, beside the log.
    std::vector<std::string> told;
};

TEST_F(Saves, OnlyWhatWasCommittedIsThereNextTime) {
    // The length is given because the text has a zero byte inside, where a plain literal would
    // end: 23 characters, the zero, and two bytes of UTF-8 for the é make 26.
    const std::string awkward("'; DROP TABLE state; --\0é", 26);
    Reopen().Set(awkward, awkward);
    store->Set("gone", "soon");
    store->Commit();
    store->Remove("gone");
    store->Commit();
    // Not committed, so the next Reopen destroys the store with this write still pending, and it
    // must not reach the file.
    store->Set("half", "a purchase");

    EXPECT_EQ(Reopen().Get(awkward), awkward);
    EXPECT_FALSE(store->Has("gone"));
    EXPECT_FALSE(store->Has("half"));
}

TEST_F(Saves, ASecondGameIsRefused) {
    Reopen();
    // The fixture's store still has the save open, so the refusal must come even between two
    // stores of one process.
    EXPECT_THAT([&] { KeyValueStore().Open(path); }, ThrowsMessage<Error>(HasSubstr("already running")));
}

// Two games started at the same moment on a damaged save: the one that plays sets it aside, and the other is told that
// the save is in use, and touches nothing.
TEST_F(Saves, OfTwoStartsAtOnceOnADamagedSaveOneSetsItAsideAndTheOtherTouchesNothing) {
    // The fixed seed gives the same 40 KB of noise in each run; a draw is 8 bits, one byte of the
    // file.
    std::independent_bits_engine<std::mt19937, 8, unsigned> random(1);
    std::string damaged(40 * 1024, '\0');
    std::ranges::generate(damaged, [&] { return static_cast<char>(random()); });

    ExpectError("is damaged");
    // How the two threads interleave differs from round to round, so the race is run twenty times,
    // each in a fresh folder.
    for (int pair = 0; pair < 20; ++pair) {
        const TempFolder place;
        const std::string save = place / "save.db";
        Files::WriteText(save, damaged);
        // Neither launch gets past the latch until both threads have reached it, so the two Opens
        // start as close together as the scheduler lets them.
        std::latch start{2};
        std::optional<KeyValueStore> games[2];
        std::string refusals[2];
        {
            // The threads are joined when this block ends, so the results below are read after
            // both are done. Each thread writes only to its own slot of games and refusals, which
            // is why no lock is needed.
            std::vector<std::jthread> launches;
            for (int which = 0; which < 2; ++which)
                launches.emplace_back([&, which] {
                    start.arrive_and_wait();
                    try {
                        games[which].emplace().Open(save);
                    } catch (const Error& error) {
                        // emplace had already made a store when Open threw. Taking it away lets a
                        // filled slot mean that this launch plays.
                        games[which].reset();
                        refusals[which] = error.what();
                    }
                });
        }
        ASSERT_NE(games[0].has_value(), games[1].has_value())
            << (games[0] ? "both played" : refusals[0] + " | " + refusals[1]);
        EXPECT_THAT(refusals[games[0] ? 1 : 0], HasSubstr("in use"));
        // Both slots are emptied before the folder is looked at, so files that exist only while a
        // save is open, such as its log, aren't in the list.
        games[0].reset();
        games[1].reset();
        // Compared inside EXPECT_TRUE so that a failure doesn't print 40 KB of noise.
        EXPECT_TRUE(Files::ReadText(save + ".damaged") == damaged);
        EXPECT_THAT(FilesIn(place.Path()), ElementsAre("save.db", "save.db.damaged"));
    }
}

// When the save that is set aside can't be replaced, the game can't go on: it is told why, and nothing that it began is
// left, for a later launch to start anew from without a word.
TEST_F(Saves, ASaveSetAsideOnAFullDiskIsKeptAsItWasAndTheStoreGoesNoFurther) {
    // Two ways to the same end. In the first the store is open and is asked to start anew, so the
    // save and its log are both set aside; in the second Open finds a file that is no database,
    // and there is no log to name.
    const struct {
        const char* name;
        std::string why;
        std::function<void()> damage;
        std::function<void()> setAside;
        std::string bringBack;
    } cases[] = {
        {"of another key", "the save " + path + " doesn't open with this store key", [] {},
         [&] { store->StartAnew("doesn't open with this store key"); },
         Format("put that file back as {0}, and {0}.damaged-wal as {0}-wal", path)},
        {"damaged", "the save " + path + " is damaged",
         [&] {
             store.reset();
             Files::WriteText(path, "not a database at all");
         },
         [&] { Reopen(); }, "put that file back as " + path},
    };
    for (const auto& [name, why, damage, setAside, bringBack] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder / "new");
        Reopen().Set("coins", "900");
        store->Commit();
        damage();
        // What the folder should hold afterwards: the same bytes under new names. The first 7
        // characters, "save.db", are replaced, so "save.db-wal" becomes "save.db.damaged-wal".
        std::map<std::string, std::string> before;
        for (const std::string& file : FilesIn(folder / "new"))
            before[std::string(file).replace(0, 7, "save.db.damaged")] = Files::ReadText(folder / "new/" + file);

        const std::string cantStart =
            ", and the game can't start anew, as the save " + path + " can't be written: the disk is full";
        {
            // The disk is full until this block ends, so both the setting aside and the later
            // commit run without room, and the old files must still end up under their new names.
            const FullDisk full;
            EXPECT_THAT(setAside,
                        ThrowsMessage<Error>(StrEq(why + "; it is kept as " + path + ".damaged (to bring it back, " +
                                                   bringBack + ")" + cantStart)));
            // A commit after the failed start has to fail for the same reason, and not carry on as
            // if there were a new save.
            EXPECT_THAT([&] { store->Commit(); }, ThrowsMessage<Error>(EndsWith(cantStart)));
        }
        std::map<std::string, std::string> after;
        for (const std::string& file : FilesIn(folder / "new"))
            after[file] = Files::ReadText(folder / "new/" + file);
        // Equal maps mean that the old files kept their bytes and also that no new save.db was
        // left beside them.
        EXPECT_TRUE(after == before) << Join(FilesIn(folder / "new"), ", ");
        EXPECT_TRUE(told.empty()) << "that the game starts anew";
        EXPECT_TRUE(store->Flush()) << "nothing is left to save";
    }
}

TEST_F(Saves, AnUnwritablePlaceIsRefused) {
    Files::WriteText(folder / "new", "a file, not a folder");
    EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<Error>(HasSubstr("can't be written")));
    // The file in the way is now further up the path, so the reason has to be found above a folder
    // that doesn't exist.
    path = folder / "new/deeper/save.db";
    EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<Error>(EndsWith("a file stands where its folder should be")));
}

// What the player is told names what can be mended; the log keeps the store's own words.
TEST_F(Saves, APlaceThatCanNotBeWrittenIsToldInWordsThePlayerCanActOn) {
    const std::string place = folder / "new";
    // Leaves a sound save that no store has open, so that a case can change modes or files before
    // the launch under test.
    const auto save = [&] {
        Reopen().Set("coins", "900");
        store->Commit();
        store.reset();
    };
    const auto readOnly = [](const std::string& file) {
        // Takes away only the owner's write bit, so a file can still be read and a folder still
        // entered.
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    };
    const std::string cantWrite = "can't be written: ";
    // The player's message is compared whole, with shown as its end, while logged is only looked
    // for in the log; where it is null, nothing is looked for.
    const struct {
        const char* name;
        std::function<void()> lay;
        std::string shown; // after the save's name
        const char* logged;
    } cases[] = {
        {"a read-only folder",
         [&] {
             fs::create_directory(place);
             readOnly(place);
         },
         cantWrite + "its folder is read-only", "unable to open database file"},
        {"a read-only folder with a save",
         [&] {
             save();
             readOnly(place);
         },
         cantWrite + "its folder is read-only", "attempt to write a readonly database"},
        {"a read-only save",
         [&] {
             save();
             readOnly(path);
         },
         cantWrite + "it is read-only", "attempt to write a readonly database"},
        {"a read-only log left by a game that was killed",
         [&] {
             Reopen().Set("coins", "900");
             store->Commit();
             // Both files are read while the store is open, as closing it takes the log away, and
             // are written back afterwards. That gives what a killed game leaves: a save with
             // commits still in its log.
             const std::string save = Files::ReadText(path), log = Files::ReadText(path + "-wal");
             store.reset();
             Files::WriteText(path, save);
             Files::WriteText(path + "-wal", log);
             readOnly(path + "-wal");
         },
         cantWrite + "its log " + path + "-wal is read-only", "attempt to write a readonly database"},
        // which the store, left to itself, would give the save's mode
        {"an empty read-only log",
         [&] {
             save();
             Files::WriteText(path + "-wal", "");
             readOnly(path + "-wal");
         },
         cantWrite + "its log " + path + "-wal is read-only", "is empty and read-only"},
        {"a link to nothing",
         [&] {
             // The link is there, but neither its target nor the target's folder is, so the
             // message has to name the target.
             fs::create_directory(place);
             fs::create_symlink(folder / "gone/save.db", path);
         },
         cantWrite + "it is a link to " + folder / "gone/save.db" + ", which is not there",
         "unable to open database file"},
        {"a damaged save in a read-only folder",
         [&] {
             // Renaming a file needs write permission on its folder, not on the file, so the mode
             // of the folder is what stands in the way here.
             fs::create_directory(place);
             Files::WriteText(path, "not a database at all");
             readOnly(place);
         },
         "can't be read and can't be set aside: its folder is read-only",
         "set aside, as the system says: Permission denied"},
        // The lock is on the folder itself, which is only had by reading it.
        {"a folder that can't be listed",
         [&] {
             fs::create_directory(place);
             // Write and enter without read: a file in the folder can be reached by name, but the
             // folder itself can't be opened for reading.
             fs::permissions(place, fs::perms::owner_write | fs::perms::owner_exec, fs::perm_options::replace);
         },
         cantWrite + "its folder can't be read", "opened, as the system says: Permission denied"},
        {"a folder in place of the save", [&] { fs::create_directories(path); },
         cantWrite + "a folder stands where the save should be", "unable to open database file"},
        {"a file in place of the folder", [&] { Files::WriteText(place, "a file, not a folder"); },
         cantWrite + "a file stands where its folder should be", nullptr},
    };
    for (const auto& [name, lay, shown, logged] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(place);
        lay();
        // Taken once the case is laid and compared after the refused launch, so a store that
        // changed a mode to help itself would be caught.
        const std::map<std::string, fs::perms> laid = PermissionsIn(place);
        // Permission bits don't hold back a superuser, for whom the read-only cases would not be
        // refused, so the launch is made without that privilege.
        const NoPrivilege ordinaryUser;
        EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<Error>(StrEq("the save " + path + " " + shown)));
        EXPECT_EQ(PermissionsIn(place), laid) << "as the player left it";
        if (logged) {
            EXPECT_TRUE(Logged(logged));
        }
        // Gives the owner the rights back, without which the folder could not be cleared for the
        // next case or deleted at the end.
        fs::permissions(place, fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST_F(Saves, ADiskThatFailsIsToldSo) {
    // A local of the test, while the store is a member of the fixture and would outlive it, hence
    // the reset on the last line.
    const FailingDisk disk;
    Reopen().Set("coins", "900");
    store->Commit();

    ExpectError("the save " + path + " can't be written: the disk fails; progress is not being saved");
    // The commit now fails without throwing, and the store holds on to the write. Once the disk
    // works again, a commit with no new Set makes it.
    FailingDisk::failing = true;
    store->Set("coins", "950");
    store->Commit();
    FailingDisk::failing = false;
    EXPECT_TRUE(Logged("as the store says: disk I/O error"));
    store->Commit();
    EXPECT_EQ(Reopen().Get("coins"), "950");
    store.reset(); // before the disk
}

// A save that is sound but can't be read with this key may have its last commits in its log: both are set aside as they
// are, and the player is told to put both back.
TEST_F(Saves, ASaveSetAsideForItsKeyIsKeptByteForByteWithItsLog) {
    Reopen().Set("coins", "900");
    store->Commit();
    // Read while the store is open, when the log still has content. With an empty log there would
    // be nothing to test, so that ends the test.
    const std::string save = Files::ReadText(path), log = Files::ReadText(path + "-wal");
    ASSERT_FALSE(log.empty());

    ExpectError("doesn't open with this store key");
    store->StartAnew("doesn't open with this store key");
    ASSERT_FALSE(told.empty());
    EXPECT_THAT(told.back(), EndsWith(Format("put that file back as {0}, and {0}.damaged-wal as {0}-wal)", path)));
    EXPECT_TRUE(Files::ReadText(path + ".damaged") == save);
    EXPECT_TRUE(Files::ReadText(path + ".damaged-wal") == log);

    // Follows the advice in the message: quit, then put both files back. The first rename replaces
    // the new save that StartAnew began, and the coins must then be found again.
    store.reset();
    fs::rename(path + ".damaged", path);
    fs::rename(path + ".damaged-wal", path + "-wal");
    EXPECT_EQ(Reopen().Get("coins"), "900");
}

TEST_F(Saves, ADamagedFileIsSetAsideUntouched) {
    Reopen();
    // 500 values of 50 bytes come to 25,000 bytes at least, so half a file has lost real content,
    // and the 3,000 bytes overwritten from 8192 on lie inside it.
    for (int i = 0; i < 500; ++i)
        store->Set(Format("key{}", i), std::string(50, 'x'));
    store->Commit();
    store.reset();
    const std::string sound = Files::ReadText(path);

    ExpectError("is damaged");
    // Each damage is laid over the new save that the round before began. Earlier copies stay where
    // they are, so the next free name is taken: .damaged, then .damaged-2, then .damaged-3.
    const std::pair<std::string, const char*> damages[] = {
        {sound.substr(0, sound.size() / 2), ".damaged"},
        {std::string(sound).replace(8192, 3000, 3000, '?'), ".damaged-2"},
        {"not a database at all", ".damaged-3"},
    };
    for (const auto& [bytes, suffix] : damages) {
        store.reset();
        Files::WriteText(path, bytes);
        EXPECT_FALSE(Reopen().Has("key0"));
        EXPECT_TRUE(Files::ReadText(path + suffix) == bytes) << suffix;
        ASSERT_FALSE(told.empty());
        EXPECT_THAT(told.back(), HasSubstr(path + suffix + ", and the game starts anew"));
    }
    EXPECT_EQ(told.size(), std::size(damages));
}

// Looking at a damaged save leaves an empty log beside it. With nothing in it to bring back, the log is neither kept
// nor named to the player.
TEST_F(Saves, TheEmptyLogOfADamagedSaveIsNeitherKeptNorNamed) {
    Reopen().Set("coins", "900");
    store->Commit();
    store.reset();
    const std::string sound = Files::ReadText(path);
    Files::WriteText(path, sound.substr(0, sound.size() / 2));

    ExpectError("is damaged");
    Reopen();
    ASSERT_EQ(told.size(), 1U);
    // The message must end right after the path of the save, so a log named after it would fail
    // here.
    EXPECT_THAT(told[0], EndsWith("(to bring it back, quit the game and put that file back as " + path + ")"));
    EXPECT_FALSE(Files::Exists(path + ".damaged-wal"));
}

TEST_F(Saves, AFullDiskIsReportedAndTheWritesAreMadeOnceThereIsRoom) {
    Reopen().Set("coins", "900");
    store->Commit();

    ExpectError("progress is not being saved");
    {
        // Both commits fail, and the second value takes the place of the first. Once there is
        // room, the next commit saves "1" together with the lives.
        const FullDisk full;
        store->Set("coins", "0");
        store->Commit();
        store->Set("coins", "1");
        store->Commit();
    }
    store->Set("lives", "5");
    store->Commit();
    EXPECT_EQ(Reopen().Get("coins"), "1");
    ASSERT_EQ(told.size(), 1U) << "once for as long as the writes fail";
    EXPECT_THAT(told[0], HasSubstr("progress is not being saved"));
}

TEST_F(Saves, AFailedWriteIsMadeOnceThereIsRoomWithNoFurtherChange) {
    Reopen().Set("coins", "900");
    store->Commit();

    ExpectError("progress is not being saved");
    // Each round is one run of failures: two commits fail and give one message, then a commit with
    // room succeeds. That success ends the run, so the second round is told anew, which makes two
    // messages.
    for (const char* coins : {"950", "1000"}) {
        {
            const FullDisk full;
            store->Set("coins", coins);
            store->Commit();
            store->Commit();
        }
        // As at the next frame, or as the game closes.
        store->Commit();
    }
    EXPECT_EQ(told.size(), 2U) << "once for each run of failures";
    EXPECT_EQ(Reopen().Get("coins"), "1000");
}

TEST_F(Saves, ACopyThatCouldNotBeKeptIsTriedAgainSecondsApartAndWhatWaitedIsWrittenBeforeThePlayerIsTold) {
    Reopen().Set("coins", "5000");
    store->Set("lives", "%%%");
    store->Commit();

    ExpectError("the saved value \"lives\" is damaged, and the disk is full: the save as it was can't be kept");
    ExpectError("a saved value is kept unsaved until there is room");
    ExpectError("is kept as");
    {
        const FullDisk full;
        // Asks for a copy of the save before "lives" is written over. The disk has no room for it,
        // so the request stays open.
        store->KeepCopy("the saved value \"lives\" is damaged", "lives");
        store->Commit();
    }
    // This value has to wait, for writing it would destroy the "%%%" that the copy is to hold.
    // There is room from here on, but the next try isn't due yet.
    store->Set("lives", "5");
    store->KeepCopy("the saved value \"stars\" is damaged", "stars");
    store->Commit();
    EXPECT_FALSE(Files::Exists(path + ".damaged")) << "not tried again at every commit";

    // What a kill while the player reads of the copy would leave.
    const std::string atTheTell = folder / "at the tell";
    // Copies the save and its log at each message. The files are overwritten, so what remains is
    // the state at the last message, the one about the copy.
    store->SetTroubleReport([&](const std::string& message) {
        told.push_back(message);
        fs::create_directory(atTheTell);
        for (const char* file : {"save.db", "save.db-wal"})
            fs::copy_file(folder / "new/" + file, atTheTell + "/" + file, fs::copy_options::overwrite_existing);
    });
    int frames = 0;
    // Plays frames until the copy appears. The bound of 3,600 makes a copy that is never tried
    // again fail the test instead of hanging it.
    for (; !Files::Exists(path + ".damaged") && frames < 60 * 60; ++frames) {
        Time::Advance(Time::Step);
        store->Commit();
    }
    EXPECT_GT(frames, 60) << "a few seconds apart";
    EXPECT_LT(frames, 10 * 60);
    ASSERT_EQ(told.size(), 3U) << "a copy is kept once while the file is open";
    EXPECT_THAT(told[2], HasSubstr(path + ".damaged"));
    // The new value is already in the files taken during the message, so it was written before the
    // player was told. They lie in another folder than the save, so the fixture's store can stay
    // open.
    EXPECT_EQ(SavedIn(atTheTell + "/save.db", "lives"), "5");
    store.reset();
    // The copy opens as a save of its own, with the damaged value as it was and the sound coins
    // beside it.
    path += ".damaged";
    EXPECT_EQ(Reopen().Get("lives"), "%%%");
    EXPECT_EQ(store->Get("coins"), "5000");
}

// With damaged coins and lives.
class BigSave : public Saves {
protected:
    // The size matters: a copy of some 400 KB doesn't fit in the room that RoomForTheWrites
    // leaves, while a commit of a few values does. So a test can make the copy fail and let the
    // writes succeed.
    BigSave() {
        FillToAbout400Kilobytes(Reopen());
        store->Set("coins", "%%%");
        store->Set("lives", "%%");
        store->Set("level", "12");
        store->Commit();
        Reopen().NameValue("coins", "your coin count"); // with all of it in the file, and none in its log
        store->NameValue("lives", "your life count");
    }
    // Hands the store its own wording of the reason together with the key. No commit is made here,
    // so values found in one call can be told in one message.
    void FindDamage(std::initializer_list<const char*> keys = {"coins", "lives"}) {
        for (const char* key : keys)
            store->KeepCopy(store->WhyKept(key), key);
    }

    const std::string fullDisk = "the disk is full: the save as it was can't be kept as " + path + ".damaged";
};

TEST_F(BigSave, WhileTheCopyCanNotBeMadeOnlyTheWritesOverTheDamagedValuesWait) {
    ExpectError("your coin count and your life count are damaged, and " + fullDisk +
                ", and your coin count and your life count are kept unsaved until there is room; the rest of your "
                "progress is saved");
    {
        const FullDisk room(RoomForTheWrites);
        FindDamage();
        store->Set("coins", "4321");
        // Removing a damaged value destroys it as much as writing over it, so this waits for the
        // copy too. The level is sound and is written by the commit.
        store->Remove("lives");
        store->Set("level", "13");
        store->Commit();
        EXPECT_FALSE(store->Flush()) << "the coins and the lives wait";
        EXPECT_EQ(store->WhatIsUnsaved(), "Your coin count and your life count are not saved, as " + fullDisk);
        store.reset(); // as a kill
    }
    EXPECT_EQ(told.size(), 1U) << "one message for what waits together";
    EXPECT_EQ(Reopen().Get("level"), "13");
    // What waited went with the store, and the file still has the damaged values, so a later
    // launch can find them and try the copy again.
    EXPECT_EQ(store->Get("coins"), "%%%");
    EXPECT_EQ(store->Get("lives"), "%%");
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
}

TEST_F(BigSave, WhatWaitsForTheCopyIsToldOnlyOnceItIsWrittenAndAgainWhenMoreWaits) {
    ExpectError(fullDisk);
    std::optional<FullDisk> room(RoomForTheWrites);
    FindDamage({"coins"});
    store->Commit();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0], "your coin count is damaged, and " + fullDisk + " yet, and it will be tried again")
        << "only read: nothing waits";
    EXPECT_EQ(store->WhatIsUnsaved(), "");

    // toldSoFar is a running count, and waits is empty where no new message is due. The coins wait
    // at the first step, the second message. Finding the lives damaged while only the level is
    // written adds none. Writing the lives makes two values wait, the third message, and writing
    // the waiting coins again adds none.
    const struct {
        const char* write;
        const char* damaged;
        std::size_t toldSoFar;
        std::string waits;
    } steps[] = {
        {"coins", nullptr, 2, "your coin count is"},
        {"level", "lives", 2, ""},
        {"lives", nullptr, 3, "your coin count and your life count are"},
        {"coins", nullptr, 3, ""},
    };
    for (const auto& [write, damaged, toldSoFar, waits] : steps) {
        SCOPED_TRACE(write);
        if (damaged)
            FindDamage({damaged});
        store->Set(write, "7");
        store->Commit();
        store->Commit();
        ASSERT_EQ(told.size(), toldSoFar);
        if (!waits.empty()) {
            EXPECT_EQ(told.back(), fullDisk + ", and " + waits +
                                       " kept unsaved until there is room; the rest of your progress is saved");
        }
    }
    room.reset();
    EXPECT_EQ(Reopen().Get("level"), "7");
}

TEST_F(BigSave, WhileNothingCanBeWrittenThePlayerIsNotToldThatTheRestIsSaved) {
    ExpectError("progress is not being saved");
    ExpectError("your coin count is damaged, and " + fullDisk);
    {
        const FullDisk full;
        FindDamage({"coins"});
        store->Set("coins", "4321");
        store->Set("level", "13");
        store->Commit();
        ASSERT_EQ(told.size(), 2U);
        EXPECT_THAT(told[0], HasSubstr("progress is not being saved"));
        // The whole text is compared, so a closing word that the rest is saved would fail: the
        // level can't be written either.
        EXPECT_EQ(told[1], "your coin count is damaged, and " + fullDisk +
                               ", and your coin count is kept unsaved until there is room");
        for (const bool still : {false, true})
            EXPECT_THAT(store->WhatIsUnsaved(still),
                        HasSubstr(Format("Your progress since saving stopped is {}not saved, as the save {} can't be "
                                         "written",
                                         still ? "still " : "", path)));
    }
    // The first full disk is gone by now, but nothing was committed in between. The level is
    // therefore still unsaved when this one leaves room for it and not for the copy.
    const FullDisk room(RoomForTheWrites);
    store->Commit();
    EXPECT_EQ(store->WhatIsUnsaved(), "Your coin count is not saved, as " + fullDisk)
        << "once the writes are made, only the coins wait";
}

TEST_F(BigSave, TheCloseTriesTheCopyAtOnceAndTellsWhetherEverythingIsSaved) {
    ExpectError("the disk is full");
    ExpectError("the save as it was is kept as " + path + ".damaged");
    {
        const FullDisk room(RoomForTheWrites);
        FindDamage();
        store->Set("coins", "4321");
        EXPECT_FALSE(store->Flush());
    }
    // No time was advanced since the failed try, so Flush doesn't keep to the wait between tries
    // that Commit does.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(told.back(),
              "your coin count and your life count are damaged; the save as it was is kept as " + path + ".damaged");
    EXPECT_EQ(Reopen().Get("coins"), "4321");
    store.reset(); // A store has the whole folder of its save.
    EXPECT_EQ(SavedIn(path + ".damaged", "coins"), "%%%");
}

// What is found before the player is told goes in one message. The copy is made once, before anything is written over,
// so a value found damaged after it was made is in it too, and is told with it.
TEST_F(Saves, DamagedValuesFoundTogetherAreNamedInOneMessageAndOneFoundLaterIsToldToo) {
    const std::pair<const char*, const char*> values[] = {
        {"coins", "your coin count"}, {"hammers", "your hammer booster count"}, {"level", "your level on the map"}};
    Reopen();
    for (const auto& [key, words] : values)
        store->Set(key, "%%%");
    store->Commit();
    Reopen();
    // The words go to the store that will tell of the damage, the one just opened, and stand in
    // its messages in place of the keys.
    for (const auto& [key, words] : values)
        store->NameValue(key, words);
    const std::string copy = path + ".damaged";
    const auto find = [&](const char* key) { store->KeepCopy(store->WhyKept(key), key); };

    ExpectError("the save as it was is kept as " + copy);
    find("coins");
    find("hammers");
    // The coins are found twice with a write between, and must still be named only once.
    store->Set("coins", "0");
    find("coins"); // as before it is written over
    store->Commit();
    EXPECT_THAT(told,
                ElementsAre("your coin count and your hammer booster count are damaged; the save as it was is kept "
                            "as " +
                            copy));

    // The copy is already made and has the level in it, so the message names that same copy. The
    // hammers were told before, and writing and finding them again adds nothing.
    find("level");
    store->Set("hammers", "0");
    find("hammers");
    store->Commit();
    store->Commit();
    EXPECT_THAT(told,
                ElementsAre(testing::_, "your level on the map is damaged; the save as it was is kept as " + copy));

    store.reset();
    EXPECT_THAT(FilesIn(folder / "new"), ElementsAre("save.db", "save.db.damaged")) << "one copy";
    // The copy was made before the coins and the hammers were written over, so all three values
    // still read "%%%" in it.
    for (const auto& [key, words] : values)
        EXPECT_EQ(SavedIn(copy, key), "%%%") << key;
}

TEST_F(Saves, ASaveWhoseNameLeavesNoRoomForTheNameOfACopyIsToldSoAndTheGameGoesOn) {
    // File names are commonly limited to 255 bytes: 246 and the 8 of ".damaged" make 254, while
    // the 10 of ".damaged-2" make 256. The next line takes the first name with a file that is no
    // save, which leaves only the one that is too long.
    path = folder / std::string(246, 's'); // room for ".damaged", not for ".damaged-2"
    std::ofstream(path + ".damaged") << "not a database at all";
    Reopen().Set("coins", "%%%");
    store->Commit();

    ExpectError("the saved value \"coins\" is damaged, and the save as it was can't be kept as");
    EXPECT_NO_THROW(store->KeepCopy("the saved value \"coins\" is damaged", "coins"));
    store->Set("lives", "5");
    store->Commit();
    EXPECT_EQ(told.size(), 1U);
    EXPECT_EQ(Reopen().Get("lives"), "5");
}

// What lies beside a save before its damaged value is found, as a launch would find it.
enum class Beside { HoldsItSo, HoldsItOtherwise, LacksIt, NoSave, Deleted };

// Not to be called with Deleted, for which the caller lays nothing; it would be treated as
// HoldsItOtherwise. The copy is closed on return, so the test can open the folder.
void Lay(const std::string& path, Beside what) {
    if (what == Beside::NoSave) {
        Files::WriteText(path, "not a database at all");
        return;
    }
    KeyValueStore copy;
    copy.Open(path);
    copy.Set("coins", "5000");
    if (what != Beside::LacksIt)
        copy.Set("lives", what == Beside::HoldsItSo ? "%%%" : "%%");
    copy.Commit();
}

TEST_F(Saves, ADamagedValueIsKeptAndToldOnceAndOnlyACopyThatHoldsItAsItIsCounts) {
    using enum Beside;
    // isKeptNow is false just where one of the files beside the save is itself a save with the
    // same bytes under "lives".
    const struct {
        const char* name;
        std::vector<Beside> copies;
        bool isKeptNow;
    } cases[] = {
        {"nothing", {}, true},
        {"a copy that holds it so", {HoldsItSo}, false},
        {"a copy where it reads otherwise", {HoldsItOtherwise}, true},
        {"a copy without it", {LacksIt}, true},
        {"a file that is no save", {NoSave}, true},
        {"a file that is no save, then a copy that holds it so", {NoSave, HoldsItSo}, false},
        {"a copy that was deleted, then one that holds it so", {Deleted, HoldsItSo}, false},
    };
    ExpectError("the saved value \"lives\" is damaged; the save as it was is kept as");
    for (const auto& [name, copies, isKeptNow] : cases) {
        SCOPED_TRACE(name);
        const std::string folderOfCase = folder / name;
        path = folderOfCase + "/save.db";
        const auto nameAside = [&](int number) {
            return number == 1 ? path + ".damaged" : Format("{}.damaged-{}", path, number);
        };
        std::vector<std::string> aside;
        // Each entry uses up a number, a deleted one too. {Deleted, HoldsItSo} lays only
        // ".damaged-2", and the store has to look past the gap to find it.
        for (int number = 1; const Beside what : copies) {
            const std::string copy = nameAside(number++);
            if (what != Deleted) {
                aside.push_back(copy);
                Lay(copy, what);
            }
        }
        // Gives the lowest name not taken: ".damaged" when nothing was laid, ".damaged-2" when one
        // file has the first name.
        const auto firstFree = [&] {
            int number = 1;
            while (std::ranges::find(aside, nameAside(number)) != aside.end())
                ++number;
            return nameAside(number);
        };
        std::vector<std::string> bytes;
        for (const std::string& copy : aside)
            bytes.push_back(Files::ReadText(copy));
        Reopen().Set("coins", "5000");
        store->Set("lives", "%%%");
        store->Commit();

        told.clear();
        // The damaged value isn't written over, so each launch finds it again. Where a copy is
        // due, the first launch makes it and tells, and the later ones find that copy and say
        // nothing.
        for (int launch = 0; launch < 3; ++launch) {
            Reopen().KeepCopy("the saved value \"lives\" is damaged", "lives");
            store->Commit();
        }
        EXPECT_EQ(told.size(), isKeptNow ? 1U : 0U);
        store.reset();
        for (std::size_t i = 0; i < aside.size(); ++i)
            EXPECT_TRUE(Files::ReadText(aside[i]) == bytes[i]) << aside[i] << " is left as it was";
        // aside grows into the full list expected in the folder: the files laid, the new copy if
        // one is due, and the save. It is sorted to match the listing it is compared with.
        if (isKeptNow)
            aside.push_back(firstFree());
        aside.push_back(path);
        std::ranges::sort(aside);
        std::vector<std::string> there;
        for (const std::string& file : Files::List(folderOfCase))
            there.push_back(folderOfCase + "/" + file);
        EXPECT_EQ(there, aside) << "one copy at most, and nothing new beside the earlier ones";
    }
}

TEST(Ciphers, AgreeWithPublishedValuesAndRefuseBadInput) {
    using namespace Cipher;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // The first lacks its padding, the second has a single character, whose 6 bits can't make a
    // byte, and the third is outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "!!!!"})
        EXPECT_THROW(FromBase64(bad), Error) << bad;

    const std::string zeros(16, '\0');
    // substr(15) of 16 leaves one byte, which is filled up to a block of 16. The 24 characters of
    // base64 stand for 16 bytes, so no further block is added.
    EXPECT_EQ(ToBase64(AesEncrypt(zeros.substr(15), zeros, zeros, Padding::Zeros)), "ZulL1O+KLDuITPpZyjQrLg==");
    // Three bytes are padded with 13 more, which the decryption has to take off again.
    EXPECT_EQ(AesDecrypt(AesEncrypt("900", zeros, zeros, Padding::Pkcs7), zeros, zeros, Padding::Pkcs7), "900");
    // Five bytes are no whole number of 16-byte blocks, so they can't be decrypted.
    EXPECT_THROW(AesDecrypt("short", zeros, zeros, Padding::Zeros), Error);

    // One password gives a different hash each time, so a stored hash is checked through
    // PasswordMatches and not by comparing it with a new one.
    const std::string hash = HashPassword("plum");
    EXPECT_NE(hash, HashPassword("plum"));
    EXPECT_TRUE(PasswordMatches("plum", hash));
    EXPECT_FALSE(PasswordMatches("pear", hash));
}

} // namespace
} // namespace engine::test
