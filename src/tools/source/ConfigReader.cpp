/*
 * Cuts values out of a level's marked text and splits drawings into cells. The key functions look
 * for a key's markers and return what stands between two of them; the matrix functions break such
 * a value into lines and each line into characters or separated pieces. An absent text passes
 * through the key functions as absent, so a lookup inside a missing section needs no check of its
 * own. Nothing is kept between calls.
 */
#include "tools/source/ConfigReader.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace EliminateModule::LevelConversion {

using namespace engine;

namespace {

constexpr auto None = std::string_view::npos;

// The brackets are part of the search, so "jelly" isn't found inside "[jelly_bear]", nor inside
// "[-jelly]".
std::string Marker(std::string_view key) {
    return Format("[{}]", key);
}
std::string DisabledMarker(std::string_view key) {
    return Format("[-{}]", key);
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // Resumes behind the whole match. `part` must not be empty, or the search would stay at the
    // same place for ever.
    for (auto at = text.find(part); at != None; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Between the first two markers.
Text Enclosed(std::string_view text, std::string_view marker) {
    const auto open = text.find(marker);
    const auto close = open == None ? None : text.find(marker, open + marker.size());
    if (close == None)
        return std::nullopt;
    // For "[a]20[a]" the markers are at 0 and 5 and 3 long, so this takes 5 - 0 - 3 = 2 characters
    // from position 3: "20".
    return std::string(text.substr(open + marker.size(), close - open - marker.size()));
}

std::vector<std::string> Lines(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : Split(ReplaceAll(Trim(text), "\r\n", "\n"), '\n');
}

std::vector<std::string> LastLines(std::string_view text, int count) {
    auto lines = Lines(text);
    // The clamp keeps the iterator in range: of 12 lines with a count of 9 the first 3 go, while 5
    // lines all stay.
    lines.erase(lines.begin(), lines.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(lines)));
    return lines;
}

// The UTF-8 characters of a text, less the `skipped` ones.
std::vector<std::string> Characters(std::string_view text, std::string_view skipped = "") {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A byte of the form 10xxxxxx continues the character before it. `skipped` is compared
        // byte by byte, so it may hold only ASCII characters.
        if ((byte & 0xc0) == 0x80 && !characters.empty())
            characters.back() += byte;
        else if (skipped.find(byte) == None)
            characters.emplace_back(1, byte);
    }
    return characters;
}

std::vector<std::string> SplitAtAny(std::string text, std::string_view separators) {
    // Maps each separator to the first one so that a single split does: with ",;" the text "1;2,3"
    // becomes "1,2,3". `separators` must not be empty.
    std::ranges::replace_if(text, [&](char c) { return separators.find(c) != None; }, separators.front());
    return Split(text, separators.front());
}

void AppendDigits(std::vector<int>& digits, const std::vector<std::string>& characters) {
    // What isn't a number counts as 0 instead of being left out, which keeps later cells in their
    // places.
    for (const std::string& character : characters)
        digits.push_back(ParseInt(character).value_or(0));
}

// Rows whose comma-separated lines end in a comma.
TextMatrix ParseRows(std::string_view text, int columnCount, bool commasOnly) {
    TextMatrix rows;
    for (const std::string& line : Lines(text)) {
        // Decided line by line, so one drawing may mix both layouts.
        const bool byCommas = commasOnly || line.find(',') != None;
        rows.push_back(byCommas ? Split(line, ',') : Characters(line));
        // Drops the empty piece behind the closing comma. The resize then pads or cuts: "1,2,"
        // with 4 columns ends as 1, 2, 0, 0.
        if (byCommas)
            rows.back().pop_back();
        rows.back().resize(columnCount, "0");
    }
    return rows;
}

// For "game/Data" and level 7 with ".txt" this reads "game/Screens/level_001_007.txt". A folder
// without a slash is kept whole.
Text ReadNumbered(const std::string& dataFolder, int level, std::string_view ending) {
    return ConfigReader::ReadFile(
        Format("{}/Screens/level_001_{:03}{}", dataFolder.substr(0, dataFolder.rfind('/')), level, ending));
}

} // namespace

namespace ConfigReader {

Text ReadFile(const std::string& fileName) {
    return Files::Exists(fileName) ? Text(Files::ReadText(fileName)) : std::nullopt;
}
Text ReadConfig(const std::string& dataFolder, int level) {
    return ReadNumbered(dataFolder, level, ".txt");
}
Text ReadHideConfig(const std::string& dataFolder, int level) {
    return ReadNumbered(dataFolder, level, ".hide.txt");
}

bool ContainsKey(const Text& str, std::string_view key) {
    return str && str->find(Marker(key)) != None;
}

bool ContainsActiveKey(const Text& str, std::string_view key) {
    // A disabled copy "[-k]5[k]" has one marker of each sort, and 1 > 1 fails. With an active copy
    // behind it the count is 3 against 1.
    return str && Occurrences(*str, Marker(key)) > Occurrences(*str, DisabledMarker(key));
}

Text ReadKey(const Text& str, std::string_view key) {
    if (!str)
        return std::nullopt;
    const std::string marker = Marker(key);
    std::string_view text = *str;
    // In "[-k]5[k][k]7[k]" the first plain marker only closes the disabled copy. Skipping it gives
    // "7"; otherwise the empty text between the two would be returned. A missing disabled marker
    // gives `None`, the largest position, so it doesn't compare as earlier.
    if (const auto first = text.find(marker); first != None && text.find(DisabledMarker(key)) < first)
        text.remove_prefix(first + marker.size());
    return Enclosed(text, marker);
}

Text ReadKeyForce(const Text& str, std::string_view key) {
    return !str || str->find(DisabledMarker(key)) != None ? std::nullopt : Enclosed(*str, Marker(key));
}

bool ReadKeyBool(const Text& str, std::string_view key) {
    // The value must be exactly "true", and a second copy of the key makes the result false.
    // `*str` is reached only once a value was found, so `str` is set by then.
    return ReadKeyForce(str, key) == "true" && Occurrences(*str, Marker(key)) == 2;
}

bool IsNumeric(std::string_view s) {
    return ParseInt(s).has_value();
}

TextMatrix ParseMatrix(const Text& parseString, int height, int width, std::string_view separation,
                       const std::string& defaultValue) {
    TextMatrix matrix(height, std::vector(width, defaultValue));
    const auto lines = LastLines(parseString.value_or(""), height);
    for (std::size_t h = 0; h < lines.size(); ++h) {
        // Counts from the end: of 3 lines the last fills row 0 and the first row 2, and rows above
        // that keep the default. A blank line between others still uses up its row.
        const std::string line(Trim(lines[lines.size() - 1 - h]));
        if (line.empty())
            continue;
        const auto cells = separation.empty() ? Characters(line) : SplitAtAny(line, separation);
        // Surplus cells are ignored, and cells missing at the end of a line keep the default.
        for (std::size_t w = 0; w < std::min(cells.size(), matrix[h].size()); ++w)
            matrix[h][w] = Trim(cells[w]);
    }
    return matrix;
}

std::vector<int> ParseMatrix(std::string_view str) {
    std::vector<int> digits;
    AppendDigits(digits, Characters(ReplaceAll(Trim(str), "\r\n", ""), " ]"));
    return digits;
}

std::vector<int> ParseIntMatrix(std::string_view str, int row, int col) {
    if (str.empty())
        return {};
    const auto lines = LastLines(str, row);
    // Missing lines count as rows of zeros at the top. One line "12" with 3 rows and 2 columns
    // gives 0, 0, 0, 0, 1, 2. `LastLines` returns at most `row` lines, so the subtraction doesn't
    // wrap.
    std::vector<int> digits((row - lines.size()) * col);
    for (const std::string& line : lines) {
        auto characters = Characters(line);
        characters.resize(col);
        AppendDigits(digits, characters);
    }
    return digits;
}

std::vector<std::string> ParseMatrixString(std::string_view str) {
    return Characters(ReplaceAll(Trim(str), "\r\n", ","), ", \t");
}

std::vector<std::string> ParseMatrixString(std::string_view str, int row, int col) {
    std::vector<std::string> cells;
    for (const std::string& line : LastLines(str, row)) {
        const auto pieces = Split(line, ',');
        // Pieces beyond `col` are dropped, but a short line fails the whole drawing, since padding
        // would hide the gap in a flat list.
        if (std::ssize(pieces) < col) {
            const Error failure("\"{}\" has fewer than {} pieces", line, col);
            Log::Error(": {}", failure.what());
            throw failure;
        }
        cells.insert(cells.end(), pieces.begin(), pieces.begin() + col);
    }
    return cells;
}

std::vector<std::string> ParseMatrixStringV2(std::string_view str) {
    // Unlike `ParseMatrixString`, a cell may be several characters long here, as only commas and
    // line breaks part the cells.
    return str.empty() ? std::vector<std::string>() : Split(ReplaceAll(Trim(str), "\r\n", ","), ',');
}

TextMatrix ParseMatrixStringV3(std::string_view str, int columnCount) {
    return ParseRows(str, columnCount, false);
}
TextMatrix ParseMatrixIntV3(std::string_view str, int columnCount) {
    return ParseRows(str, columnCount, true);
}

} // namespace ConfigReader

void ArrayExtension::Foreach(const TextMatrix& matrix,
                             const std::function<void(int h, int w, const std::string& value)>& action) {
    // Calling an empty `std::function` would throw, so without an action the loop ends at once.
    // Rows may differ in length.
    for (int h = 0; action && h < std::ssize(matrix); ++h)
        for (int w = 0; w < std::ssize(matrix[h]); ++w)
            action(h, w, matrix[h][w]);
}

} // namespace EliminateModule::LevelConversion
