#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace EliminateModule::LevelConversion {

// In a source, a value that is absent differs from one that is empty.
using Text = std::optional<std::string>;
// By row, then column.
using TextMatrix = std::vector<std::vector<std::string>>;

// The low-level reading of a level's source, in which a value stands between two copies of its marker:
// "[moves_total]20[moves_total]". A copy that opens with "[-key]" is disabled.
namespace ConfigReader {

// Nothing when there is no such file.
Text ReadFile(const std::string& fileName);
inline Text ReadConfig(const std::string& levelPath) {
    return ReadFile(levelPath);
}
// By number, from the folder "Screens" beside the data folder.
Text ReadConfig(const std::string& dataFolder, int level);
Text ReadHideConfig(const std::string& dataFolder, int level);

// Finds any plain marker, also the one that closes a disabled copy; `ContainsActiveKey` doesn't count that one.
bool ContainsKey(const Text& str, std::string_view key);
bool ContainsActiveKey(const Text& str, std::string_view key);
Text ReadKey(const Text& str, std::string_view key);
// For these two, a disabled copy anywhere disables the key.
Text ReadKeyForce(const Text& str, std::string_view key);
bool ReadKeyBool(const Text& str, std::string_view key);
bool IsNumeric(std::string_view s);

// A drawing whose last line is row 0. An empty `separation` means one character to a cell.
TextMatrix ParseMatrix(const Text& parseString, int height, int width, std::string_view separation,
                       const std::string& defaultValue);

// Other layouts of a drawing, all in the order of its lines. Each gives an empty list for an empty text.

std::vector<int> ParseMatrix(std::string_view str);
std::vector<int> ParseIntMatrix(std::string_view str, int row, int col);
std::vector<std::string> ParseMatrixString(std::string_view str);
// Throws on a line with too few pieces.
std::vector<std::string> ParseMatrixString(std::string_view str, int row, int col);
std::vector<std::string> ParseMatrixStringV2(std::string_view str);
TextMatrix ParseMatrixStringV3(std::string_view str, int columnCount);
TextMatrix ParseMatrixIntV3(std::string_view str, int columnCount);

} // namespace ConfigReader

namespace ArrayExtension {
void Foreach(const TextMatrix& matrix, const std::function<void(int h, int w, const std::string& value)>& action);
}

} // namespace EliminateModule::LevelConversion
