/*
 * Checks how asset paths lead to files. Each test launches the engine anew with other content,
 * once a small temporary folder with mounts and once the archive beside the normal folder, and
 * reads through Assets.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using Content = EngineTest;

TEST_F(Content, VirtualPathsAndNamesReachTheirFilesAndNothingOutside) {
    const TempFolder folder;
    // Lies beside the content folder and really exists, so the failed reads of it below are
    // refusals and not just missing files.
    Files::WriteText(folder / "secret.json", "{}");
    Files::WriteText(folder / "content/tidy/deep/a.json", "a");
    // Folder, extension and name are all mapped: "Long/Way/deep/a.asset" becomes
    // "tidy/deep/a.json", and so does "short.json".
    Files::WriteText(folder / "content/mounts.json", R"({"folders": {"Long/Way/": "tidy/"},
        "extensions": {".asset": ".json"}, "names": {"short": "tidy/deep/a", "escape": "../secret"}})");
    ApplicationOptions options = HeadlessOptions();
    options.contentPath = folder / "content";
    Launch(options);

    for (const char* path : {"tidy/deep/a.json", "Long/Way/deep/a.asset", "short.json"})
        EXPECT_EQ(Assets::Read(path), "a") << path;
    EXPECT_THAT(Assets::List("Long/Way"), testing::ElementsAre("Long/Way/deep/a.json"));
    // The file can be reached by several paths but is listed once, under its virtual folder, and
    // mounts.json is not listed at all.
    EXPECT_EQ(Assets::AllPaths(), Assets::List("Long/Way/"));

    for (const std::string& path :
         std::vector<std::string>{"../secret.json", "Long/Way/../../secret.json", "escape.json", folder / "secret.json",
                                  "/mounts.json", "tidy/b.json"}) {
        EXPECT_FALSE(Assets::Exists(path)) << path;
        EXPECT_THROW(Assets::Read(path), Error) << path;
    }
}

TEST_F(Content, TheArchiveHoldsWhatTheFolderDoes) {
    const auto readAll = [] {
        std::map<std::string, std::string> files;
        for (const std::string& path : Assets::AllPaths())
            files[path] = Assets::Read(path);
        return files;
    };
    const auto fromFolder = readAll();
    ApplicationOptions options = HeadlessOptions();
    options.contentPath += ".zip";
    Launch(options);
    // Without this, two empty maps would compare as equal and the test would prove nothing.
    EXPECT_FALSE(fromFolder.empty());
    EXPECT_TRUE(readAll() == fromFolder);
}

} // namespace
} // namespace engine::test
