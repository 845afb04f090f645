/*
 * Converts a page, with its wind, roads and hidden items, to text and back. ToPageString and
 * ToPageData are the entry points: they handle the size and the field order and leave each nested
 * record to its own pair of converters, at a deeper separator. Wind and palette use an empty field
 * to say that there is none, while roads and hidden items may also be missing from the end of the
 * text.
 */
#include "board/model/level/EliminatePageData.h"

#include "board/model/level/LetterCode.h"
#include "board/model/level/LevelText.h"

namespace EliminateModule {

using namespace LevelText;

std::string EliminateWaveWidth::ToWaveWidthString(const EliminateWaveWidth& data) {
    std::string digits;
    // Directions follow each other with nothing between them, because the reader cuts the row into
    // single characters: "013" is three columns. A direction value above 9 would come back as two
    // columns.
    for (const auto direction : data.W)
        digits += Decimal(direction);
    return digits;
}

EliminateWaveWidth EliminateWaveWidth::ToWaveWidthData(std::string_view text) {
    EliminateWaveWidth row;
    for (std::size_t column = 0; column < text.size(); ++column)
        row.W.push_back(ReadDirection(text.substr(column, 1)));
    return row;
}

std::string EliminateWindData::ToWindString(const EliminateWindData& data, int depth) {
    // `existWind` has no field of its own. No wind gives empty text, and the reader takes any text
    // that is not empty as a wind that exists.
    if (!data.existWind)
        return {};
    return Writer(depth)
        .Int(data.isJustShow)
        .Add(FloatText(data.timeInterval))
        .Add(Join(data.H0, Separator(depth + 1), EliminateWaveWidth::ToWaveWidthString))
        .Text();
}

EliminateWindData EliminateWindData::ToWindData(std::string_view text, int depth) {
    if (text.empty())
        return {};
    const Reader fields(text, depth, "a wind");
    return {.existWind = true,
            .isJustShow = fields[0] == "1",
            .timeInterval = ReadFloat(fields[1]),
            .H0 = ReadList(fields[2], Separator(depth + 1), EliminateWaveWidth::ToWaveWidthData)};
}

std::string EliminateRoadData::ToRoadString(const EliminateRoadData& data, int depth) {
    return Writer(depth).Ints(data.pathH).Ints(data.pathW).Text();
}

EliminateRoadData EliminateRoadData::ToRoadData(std::string_view text, int depth) {
    // An empty record gives a road without cells before the two path fields are asked for.
    if (text.empty())
        return {};
    const Reader fields(text, depth, "a road");
    return {ParseIntArray(fields[0], Separator(depth + 1)), ParseIntArray(fields[1], Separator(depth + 1))};
}

std::vector<int> EliminateRoadData::ParseIntArray(std::string_view text, char separator) {
    return ReadList(text, separator, ReadInt);
}

std::string EliminateHideData::ToHideString(const EliminateHideData& data, int depth) {
    return Writer(depth).Int(data.gridH).Int(data.gridW).Ints(data.generateTypes).Text();
}

EliminateHideData EliminateHideData::ToHideData(std::string_view text, int depth) {
    if (text.empty())
        return {};
    const Reader fields(text, depth, "a hidden-item");
    return {fields.Int(0), fields.Int(1), fields.Kinds(2)};
}

std::span<const EliminateRoadData> EliminatePageData::Roads() const {
    // The span views the page's own vector, so it must not outlive the page or a change to
    // `roads`. Callers cannot tell unset roads from an empty list.
    return roads ? *roads : std::span<const EliminateRoadData>{};
}

std::span<const EliminateHideData> EliminatePageData::HideDatas() const {
    return hideDatas ? *hideDatas : std::span<const EliminateHideData>{};
}

std::string EliminatePageData::ToPageString(const EliminatePageData& data, int depth) {
    // Without random types the rates are dropped too. The empty field is still added, which keeps
    // roads at field 5 and hidden items at field 6.
    const bool hasPalette = !data.randomItem.randomTypes.empty();
    return Writer(depth)
        .Add(Letters({data.width, data.height}))
        .Records(data.grids, EliminateGridData::ToGridString)
        .Records(data.itemControllers, EliminateItemData::ToItemString)
        .Add(EliminateWindData::ToWindString(data.wind, depth + 2))
        .Add(hasPalette ? EliminateRandomItemData::ToRandomItemString(data.randomItem, depth + 2) : "")
        .Records(data.Roads(), EliminateRoadData::ToRoadString)
        .Records(data.HideDatas(), EliminateHideData::ToHideString)
        .Text();
}

EliminatePageData EliminatePageData::ToPageData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a page");
    // Width comes first, then height, each as a single letter, so a side can be no larger than one
    // letter can express.
    const auto size = FixedWidth(fields[0], 2, "a page's size");
    EliminatePageData data{.width = EliminateUtility::WordToNumber(size[0]),
                           .height = EliminateUtility::WordToNumber(size[1]),
                           .grids = fields.Records(fields[1], EliminateGridData::ToGridData),
                           .itemControllers = fields.Records(fields[2], EliminateItemData::ToItemData),
                           .wind = EliminateWindData::ToWindData(fields[3], depth + 2),
                           .randomItem = EliminateRandomItemData::ToRandomItemData(fields[4], depth + 2)};
    // A text may end after field 4; `roads` then stays unset and `Roads()` gives an empty span.
    // Hidden items in field 6 work the same way.
    if (fields.Has(5))
        data.roads = fields.Records(fields[5], EliminateRoadData::ToRoadData);
    if (fields.Has(6))
        data.hideDatas = fields.Records(fields[6], EliminateHideData::ToHideData);
    return data;
}

} // namespace EliminateModule
