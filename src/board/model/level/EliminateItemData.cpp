/*
 * Converts an item to text and back, including the items nested in it. Listeners and tails are
 * complete items themselves, so ToItemString and ToItemData are passed on as the functions for
 * those lists and recurse. Fields are known only by their position, 0 to 9, and the writer and the
 * reader must agree on it. An item of kind `None` is written as empty text.
 */
#include "board/model/level/EliminateItemData.h"

#include "board/model/level/LetterCode.h"
#include "board/model/level/LevelFormatError.h"
#include "board/model/level/LevelText.h"

namespace EliminateModule {

using namespace LevelText;
using EliminateUtility::WordToNumber;

std::string EliminateCollectData::ToCollectString(const EliminateCollectData& data, int depth) {
    return Writer(depth).Int(data.collectType).Int(data.count).Text();
}

EliminateCollectData EliminateCollectData::ToCollectData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a collect");
    return {.collectType = ReadKind(fields[0]), .count = fields.Int(1)};
}

std::string EliminateItemData::ToItemString(const EliminateItemData& data, int depth) {
    if (data.itemType == EliminateItemType::None)
        return {};
    const bool isCollector = data.collectData.collectType != EliminateItemType::None;
    return Writer(depth)
        .Int(data.itemType)
        .Add(std::string{Flag(data.isRandomItem), Letter(data.gridH), Letter(data.gridW), Flag(data.isFilthy)})
        .Int(data.controllerType)
        .Records(data.itemListeners, ToItemString)
        .Records(data.tails, ToItemString)
        .Add(Letters(data.pathH))
        .Add(Letters(data.pathW))
        .Add(isCollector ? EliminateCollectData::ToCollectString(data.collectData, depth + 2) : "")
        .Int(data.customLife)
        .Ints(data.randomItemTypes)
        .Text();
}

EliminateItemData EliminateItemData::ToItemData(std::string_view text, int depth) {
    // The member default is `Match1`, so an empty record has to ask for `None` explicitly.
    EliminateItemData data{.itemType = EliminateItemType::None};
    // A real item has several fields, so a single character such as "0" also counts as empty.
    if (text.size() <= 1)
        return data;

    const Reader fields(text, depth, "an item");
    data.itemType = ReadKind(fields[0]);
    const auto flagsAndCell = FixedWidth(fields[1], 4, "an item's flags and cell");
    data.isRandomItem = flagsAndCell[0] == '1';
    data.gridH = WordToNumber(flagsAndCell[1]);
    data.gridW = WordToNumber(flagsAndCell[2]);
    data.isFilthy = flagsAndCell[3] == '1';
    data.controllerType = ReadKind(fields[2]);
    data.itemListeners = fields.Records(fields.Substantial(3), ToItemData);
    data.tails = fields.Records(fields.Substantial(4), ToItemData);
    if (!fields[5].empty()) {
        data.pathH = ReadLetters(fields[5]);
        // Rows and columns are paired by index, so the column text must be exactly as long as the
        // row text.
        data.pathW = ReadLetters(FixedWidth(fields[6], fields[5].size(), "a column for each row of a path"));
    }
    if (const auto collect = fields.Substantial(7); !collect.empty())
        data.collectData = EliminateCollectData::ToCollectData(collect, depth + 2);
    data.customLife = fields.Int(8);
    // A list of one kind reads back as written, even a kind of one digit; a lone 0 names no kind.
    if (fields.Has(9) && fields[9] != "0")
        data.randomItemTypes = fields.Kinds(9);
    return data;
}

} // namespace EliminateModule
