// How a message is broken into the lines of the desktop's dialog, which would otherwise run off the screen.
#include "app/dialogs/DialogText.h"

#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Folders.h"
#include "support/LogTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace Tessel::DialogText::test {
namespace {

using testing::HasSubstr;

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

// Of UTF-8, which the desktop shows a character to each.
std::size_t CharactersIn(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

std::vector<std::string> LinesOf(const std::string& shown) {
    std::vector<std::string> lines;
    std::istringstream stream(shown);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Whether the lines give back the sentence, each break either in place of a space or inside a word.
bool GiveBack(const std::vector<std::string>& lines, std::string_view sentence) {
    for (const std::string& line : lines) {
        if (!sentence.starts_with(line))
            return false;
        sentence.remove_prefix(line.size());
        if (sentence.starts_with(' '))
            sentence.remove_prefix(1);
    }
    return sentence.empty();
}

class DialogLines : public engine::test::LogTest {};

// The very message that the game shows of a damaged save, which names its folder three times, in a folder whose names
// are each a line long.
TEST_F(DialogLines, TheDamagedSaveOfAFolderWithLongNamesFitsTheDialog) {
    const engine::test::TempFolder place;
    const std::string folder =
        place / Repeated("a", 60) + "/" + Repeated("b", 60) + "/" + Repeated("c", 60) + "/" + Repeated("d", 60);
    std::filesystem::create_directories(folder);
    engine::Files::WriteText(folder + "/save.db", Repeated("not a save at all", 100));
    ExpectError("is damaged");
    std::string message;
    engine::KeyValueStore store;
    store.SetTroubleReport([&](const std::string& told) { message = told; });
    store.Open(folder + "/save.db");
    ASSERT_THAT(message, HasSubstr(folder + "/save.db is damaged"));

    const std::vector<std::string> lines = LinesOf(AsSentences(message));
    for (const std::string& line : lines)
        EXPECT_LE(CharactersIn(line), LineLength) << line;
    EXPECT_TRUE(GiveBack(lines, "T" + message.substr(1) + "."));
}

TEST_F(DialogLines, BreakAtSpacesAndInsideAWordLongerThanALine) {
    const std::string a59 = Repeated("a", 59);
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"a path, after its slashes",
         "kept in /home/player/.local/share/tessel/saves/the-second-of-them/save.db.damaged-2 now",
         "Kept in\n/home/player/.local/share/tessel/saves/the-second-of-them/\nsave.db.damaged-2 now."},
        {"a name longer than a line in a path, at the line's length", "/x/" + Repeated("a", 70) + "/y",
         "/x/" + Repeated("a", 57) + "\n" + Repeated("a", 13) + "/y."},
        {"a word with no slash, at the line's length, and the words after it at spaces",
         "a" + a59 + a59 + " and then a few more words that come after the very long one",
         "A" + a59 + "\n" + a59 + "\nand then a few more words that come after the very long one."},
        {"a word of one- and two-byte characters, between characters", "a" + Repeated("é", 69),
         "A" + Repeated("é", 59) + "\n" + Repeated("é", 10) + "."},
        {"what fits in characters though not in bytes, not at all",
         Repeated("é", 20) + " " + Repeated("é", 30) + "\nthe next one.",
         Repeated("é", 20) + " " + Repeated("é", 30) + ".\n\nThe next one."},
    };
    for (const auto& [what, text, shown] : cases)
        EXPECT_EQ(AsSentences(text), shown) << what;
}

} // namespace
} // namespace Tessel::DialogText::test
