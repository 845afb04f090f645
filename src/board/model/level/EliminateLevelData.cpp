/*
 * Converts a sub-level with its targets, generate rules and magic charge between structs and
 * nested text. Fields carry no names, so a writer and its reader must agree on order and depth.
 * The level's own pair calls the record converters, handing the tutorial and the magic charge a
 * depth two below its own, so that their separators do not split the level's fields.
 */
#include "board/model/level/EliminateLevelData.h"

#include "board/model/level/LevelFormatError.h"
#include "board/model/level/LevelText.h"

namespace EliminateModule {

using namespace LevelText;

namespace {
// The cover record uses depth 0 for its fields and depth 1 for the list of sub-levels, so a
// sub-level starts at 2.
constexpr int LEVEL_DEPTH = 2;
}

std::string EliminateTargetData::ToTargetString(const EliminateTargetData& data, int depth) {
    return Writer(depth).Int(data.targetType).Int(data.Count).Text();
}

EliminateTargetData EliminateTargetData::ToTargetData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a target");
    return {ReadKind(fields[0]), fields.Int(1)};
}

std::string EliminateMagicChargeData::ToChargeString(const EliminateMagicChargeData& data, int depth) {
    return Writer(depth).Int(data.magicChargeNeed).Ints(data.magicChargeTools).Int(data.magicChargePrice).Text();
}

EliminateMagicChargeData EliminateMagicChargeData::ToChargeData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a magic-charge");
    // An empty need or price counts as 0 and is not passed to the number reader.
    return {.magicChargeNeed = fields[0].empty() ? 0 : fields.Int(0),
            .magicChargeTools = fields.Kinds(1),
            .magicChargePrice = fields[2].empty() ? 0 : fields.Int(2)};
}

std::string EliminateGenerateData::ToGenerateString(const EliminateGenerateData& data, int depth) {
    // A rule without a destroy type becomes empty text, and its other members are dropped.
    if (data.destroyType == EliminateItemType::None)
        return {};
    return Writer(depth)
        .Int(data.destroyType)
        .Ints(data.samePlaceTypes)
        .Ints(data.samePlaceRates)
        .Ints(data.mustTypes)
        .Int(data.mayCount)
        .Ints(data.mayTypes)
        .Ints(data.mayRates)
        .Text();
}

EliminateGenerateData EliminateGenerateData::ToGenerateData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a generate");
    // Filled by position, so the struct's members must stay in the order of the fields. Swapping
    // two of the same type, such as `samePlaceTypes` and `mustTypes`, would still compile but
    // exchange their lists.
    return {ReadKind(fields[0]), fields.Kinds(1), fields.Ints(2), fields.Kinds(3),
            fields.Int(4),       fields.Kinds(5), fields.Ints(6)};
}

std::string EliminateLevelData::ToLevelString(const EliminateLevelData& data) {
    // The order of these calls fixes the field numbers 0 to 6 that ToLevelData reads. A new field
    // belongs at the end, guarded by `Has` in the reader as field 6 is, or older texts would be
    // read wrongly.
    return Writer(LEVEL_DEPTH)
        .Records(data.pages, EliminatePageData::ToPageString)
        .Records(data.targets, EliminateTargetData::ToTargetString)
        .Int(data.countDown)
        .Ints(data.scores)
        .Records(data.generateDatas, EliminateGenerateData::ToGenerateString)
        .Add(EliminateTutoralData::ToTutoralString(data.tutoralData, LEVEL_DEPTH + 2))
        .Add(data.magicChargeData ? EliminateMagicChargeData::ToChargeString(*data.magicChargeData, LEVEL_DEPTH + 2)
                                  : std::string())
        .Text();
}

EliminateLevelData EliminateLevelData::ToLevelData(std::string_view text) {
    const Reader fields(text, LEVEL_DEPTH, "a sub-level");
    EliminateLevelData data{.pages = fields.Records(fields[0], EliminatePageData::ToPageData),
                            .targets = fields.Records(fields[1], EliminateTargetData::ToTargetData),
                            .countDown = fields.Int(2),
                            .scores = fields.Ints(3),
                            .generateDatas = fields.Records(fields[4], EliminateGenerateData::ToGenerateData),
                            .tutoralData = EliminateTutoralData::ToTutoralData(fields.Substantial(5), LEVEL_DEPTH + 2)};
    // A level read from text therefore holds at least one score.
    if (data.scores.empty())
        throw LevelFormatError("a sub-level has no score");
    // An empty field is no record rather than one of zeros, so that a level without a meter is written back as it was.
    if (fields.Has(6) && !fields.Substantial(6).empty())
        data.magicChargeData = EliminateMagicChargeData::ToChargeData(fields[6], LEVEL_DEPTH + 2);
    return data;
}

} // namespace EliminateModule
