// The converter's steps for eggs, targets, exits and the tutorial.
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "tools/convert/LevelConvert.h"
#include "tools/source/Key.h"
#include "tools/source/LevelConvertUtil.h"

#include <algorithm>

namespace EliminateModule::LevelConversion {

using LevelConvertUtil::ParseCommaIntMatrix;
using enum EliminateItemType;

// Enters the data in the editor and also in the analyzer, so converter steps should add generators
// through here to keep the two in step.
void LevelConvert::AppendGenerateData(const EliminateGenerateData& data) {
    editor.AddGenerateData(data.destroyType);
    editor.SetGenerateData(editor.GenerateDataCount() - 1, data);
    analyzer.AddGenerateData(data);
}

// Gives every kind of egg under `eggKey` the same contents, weighted as ToRadioData weighs drops.
void LevelConvert::ConvertEggs(const Text& section, std::string_view eggKey, bool coloursByDefault) {
    RadioData contents;
    for (const auto& radio : SourceCodes::RadioTable())
        if (SourceCodes::IsEggKey(radio.key))
            contents.Append(ToRadioData(section, radio));
    // The level's colours step in only if the section names no contents; without that permission
    // such eggs get no data at all.
    if (contents.ItemTypes.empty() && coloursByDefault)
        contents = EqualColours();
    if (contents.ItemTypes.empty())
        return;
    for (const Kind egg : SourceCodes::RadioKinds(eggKey))
        AppendGenerateData(
            {.destroyType = egg, .samePlaceTypes = contents.ItemTypes, .samePlaceRates = contents.ItemRates});
}

void LevelConvert::ConvertTargets() {
    while (editor.TargetCount() > 0)
        editor.RemoveTarget();

    constexpr std::string_view Counted = "_auto";
    const auto table = SourceCodes::TargetTable();
    for (const auto& [key, kinds] : table) {
        Kind kind = kinds.front();
        int count = 0;
        // A plain key carries its count in the source. A key ending in "_auto" has the count taken
        // from the board instead, so the items must be placed before this step.
        if (!key.ends_with(Counted)) {
            // A missing or unreadable count becomes 0, which AddTarget ignores.
            count = engine::ParseInt(ConfigReader::ReadKey(parser.targetStr, key).value_or("")).value_or(0);
        } else if (ConfigReader::ContainsActiveKey(parser.targetStr, key)) {
            const std::string_view plainKey = key.substr(0, key.size() - Counted.size());
            // The kinds of the "_auto" key say what to count, while the target shows the kind of
            // the plain key. Each "_auto" key in the table therefore needs its plain key there
            // too.
            kind = std::ranges::find(table, plainKey, &SourceCodes::KeyedKinds::key)->kinds.front();
            count = CountOnBoard(kinds);
        }
        if (count > 0 && kind == None)
            Report(Key::target, key);
        else
            AddTarget(kind, count);
    }

    // Filled by earlier steps, such as ConvertLetters with the letters that it placed.
    for (const auto& [kind, count] : autoAddTargetList)
        AddTarget(kind, count);
    // Ice becomes a target by itself only if neither ice nor letters are one already.
    if (!editor.ExitsTarget(UnderIce) && !editor.ExitsTarget(Letter))
        AddTarget(UnderIce, CountOnBoard({UnderIce, UnderIce1}));
    // The target is the grass still to be grown. With 81 cells, 10 of them on a road and 5 with
    // grass, it is 71 - 5 = 66. If nothing is left to grow, that is reported, and AddTarget drops
    // the count.
    if (const int grass = CountOnBoard({Grass}); grass > 0) {
        const auto offRoad =
            std::ranges::count_if(editor.Places(), [&](GridPlace p) { return !editor.IsOnRoad(p.h, p.w); });
        if (offRoad <= grass)
            Report("grass", "草地目标必须大于0");
        AddTarget(Grass, static_cast<int>(offRoad) - grass);
    }
    if (editor.TargetCount() == 0 && !moreTargetsFollow)
        Report(Key::target, "没有目标！");
}

// Looks at every layer of every cell, so one cell can count more than once.
int LevelConvert::CountOnBoard(const Kinds& kinds) {
    int count = 0;
    for (const auto [h, w] : editor.Places())
        for (const EliminateItemData& item : editor.GetGridData(h, w)->items)
            if (item.itemType != None && std::ranges::count(kinds, item.itemType) > 0)
                count += item.itemType == FireFly ? std::max(item.customLife, 1) : 1;
    return count;
}

void LevelConvert::AddTarget(Kind kind, int count) {
    if (count <= 0 || kind == None)
        return;
    // The editor refuses a target when its list is full; the target is then reported and left out.
    if (!editor.AddTarget())
        return Report(Key::target, "目标数量超过3个啦");
    editor.SetTarget(editor.TargetCount() - 1, {kind, count});

    if (kind == DoughNut || kind == DoughNut1) {
        // Soon, but one at a time and no more than the target asks for.
        EliminateSpawnData& spawner = editor.GetSpawner(0);
        // The five lists are parallel, so each must grow by one. The weight of 2000 is ten times
        // that of a default colour.
        spawner.itemTypes.push_back(kind);
        spawner.rates.push_back(2000);
        spawner.mustExistThresholds.push_back(-1);
        spawner.lessThanTargetCounts.push_back(true);
        spawner.sameTimeThresholds.push_back(1);
    }
}

void LevelConvert::ConvertExits() {
    // Exit 0 is reused if it exists, and the cells below refer to it by that index.
    if (!editor.GetExit(0))
        editor.AddExit();
    editor.SetExit(0, {EliminateGridDirection::Down, {DoughNut, DoughNut1}});

    bool anyNamed = false;
    for (const auto& line : ParseCommaIntMatrix(parser.mapExitStr)) {
        // An exit counts only where nothing lies below: in row 0, or above a hole. Row 0 is tested
        // first, so that the row below it is never looked up.
        if (line.size() >= 2 && (line[0] <= 0 || editor.IsGridDataNull(line[0] - 1, line[1]))) {
            editor.SetExit(line[0], line[1], 0);
            anyNamed = true;
        }
    }
    // The bottom row becomes the exit only when doughnuts are a target, so this step must follow
    // ConvertTargets.
    if (!anyNamed && (editor.ExitsTarget(DoughNut) || editor.ExitsTarget(DoughNut1)))
        for (int w = 0; w < editor.GridW(); ++w)
            editor.SetExit(0, w, 0);
}

void LevelConvert::ConvertTutorial() {
    // A lesson needs both the points to touch and the cells to light; with either missing, none is
    // made.
    if (IsInvalidConfigString(parser.helpPointStr) || IsInvalidConfigString(parser.helpScreenStr))
        return;
    analyzer.HasTutoral = true;
    editor.AddTutoralWave();

    const auto points = ParseCommaIntMatrix(parser.helpPointStr);
    // The points are added in the reverse of the order in which they are written.
    for (auto line = points.rbegin(); line != points.rend(); ++line)
        if (line->size() >= 2)
            editor.AddTutoralWaveInteractGrid(0, (*line)[0], (*line)[1]);
    ArrayExtension::Foreach(parser.helpScreenMatrix, [&](int h, int w, const std::string& value) {
        if (value == "1")
            editor.AddTutoralWaveShowGrid(0, h, w);
    });

    // The text goes on the side of the lit cells that has more room.
    constexpr int TopRow = 8, AboveBoard = 9, MiddleColumn = 4;
    const std::vector<int>& rows = editor.GetTutoralWave(0).showGridsH;
    // Takes the first lit row as the lowest and the last as the highest. Rows 2 to 3 leave 5 above
    // and 2 below, so the text goes to row 5; rows 5 to 7 put it on row 3. A fully lit board gives
    // -2, which the clamp below turns into 0.
    const int infoRow = rows.empty()                          ? AboveBoard
                        : TopRow - rows.back() > rows.front() ? rows.back() + 2
                                                              : rows.front() - 2;
    editor.SetTutoralWaveInfoPos(0, std::clamp(infoRow, 0, AboveBoard), MiddleColumn);
    editor.SetTutoralWaveInfoString(0, engine::Format("tutoralword{0}", currentParseLevel));
    // The board shows a lesson's text only in a dialog: without one named, the player would see the mask and no text.
    editor.GetTutoralWave(0).imageInfo = DefaultDialog;
}

} // namespace EliminateModule::LevelConversion
