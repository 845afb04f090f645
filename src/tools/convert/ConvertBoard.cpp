// The converter's steps that read the settings and lay out the board.
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tools/convert/LevelConvert.h"
#include "tools/source/Key.h"
#include "tools/source/LevelConvertUtil.h"

namespace EliminateModule::LevelConversion {

using ConfigReader::ReadKey;
using engine::Format;
using LevelConvertUtil::ParseCommaIntMatrix;

namespace {

// On RateOf's scale of 1000 this equals one in 5. A single kind named at one in 10 weighs 100,
// half as much as one default colour.
constexpr int ColourRate = 200;

// A missing key and a text that isn't a number both give nothing, so callers can use one default
// for the two.
std::optional<int> ReadNumber(const Text& section, std::string_view key) {
    return engine::ParseInt(ReadKey(section, key).value_or(""));
}

// The weight of "one in `oneIn`" on a scale of 1000, with halves rounded to even.
int RateOf(std::int64_t oneIn) {
    // `oneIn` must be above zero. For 7 it is 142 with a rest of 6, and twice 6 exceeds 7, so 143;
    // for 16 it is exactly 62.5, which goes to the even 62. From 2000 on the weight is 0.
    const std::int64_t whole = 1000 / oneIn, twiceRest = 1000 % oneIn * 2;
    return static_cast<int>(whole + (twiceRest > oneIn || (twiceRest == oneIn && whole % 2 == 1)));
}

} // namespace

void LevelConvert::ConvertConfig() {
    // Required, though it is the map that decides which cells there are.
    for (const std::string_view key : {Key::row_count, Key::column_count})
        if (!ReadNumber(parser.configStr, key))
            throw engine::Error("\"{}\" is missing or not a whole number", key);

    editor.SetCountDown(ReadKey(parser.configStr, Key::moves_total));
    // A missing count keeps the value that colorCount already had. Later steps size their lists of
    // colours by it, so this step must come before ConvertRadio and ConvertEggs.
    colorCount = ReadNumber(parser.configStr, Key::color_count).value_or(colorCount);
    if (colorCount < 1 || colorCount > std::ssize(MATCH_COLOURS))
        throw engine::Error("\"{}\" must be 1 to 6, not {}", Key::color_count, colorCount);
    editor.InitialRandomItemData(colorCount);
}

// Turns one "one in N" setting into kinds with weights, splitting the weight evenly over the
// family.
LevelConvert::RadioData LevelConvert::ToRadioData(const Text& section, const SourceCodes::KeyedKinds& radio) {
    const int oneIn = ReadNumber(section, radio.key).value_or(0);
    // A missing, zero or negative setting means that the family doesn't drop. This also keeps a
    // zero out of RateOf's division.
    if (oneIn <= 0)
        return {};
    analyzer.HandleRadio(section, radio.key);
    if (radio.kinds.empty())
        engine::Log::Warning("radio配置key缺失。关卡[{0}, key[{1}]]", currentParseLevel, radio.key);

    RadioData data;
    const Kinds kinds = FirstColours(radio.kinds);
    for (const Kind kind : kinds) {
        // A colour beyond the level's count stays in the list as None with weight 0, so types and
        // rates remain parallel and the other colours keep their share.
        const bool isUnusedColour = GetNormalMatchItemIndex(kind) >= colorCount;
        data.ItemTypes.push_back(isUnusedColour ? Kind::None : kind);
        // Four kinds at one in 10 get RateOf(40) = 25 each, 100 of 1000 together.
        data.ItemRates.push_back(isUnusedColour ? 0 : RateOf(std::ssize(kinds) * oneIn));
        // Tells ConvertRadio whether the source itself names a plain colour that the level uses.
        data.HasNormalMatchType |= IsNormalMatchItem(kind) && !isUnusedColour;
    }
    return data;
}

// The rates need one entry for each type, so both are made for colorCount colours.
LevelConvert::RadioData LevelConvert::EqualColours() const {
    return {LevelConvertUtil::CreateRandomItemData(colorCount).randomTypes, std::vector(colorCount, ColourRate)};
}

// Fills spawner 0, which ConvertSpawners assigns to cells. It must run before ConvertTargets,
// because AddTarget appends doughnuts to this spawner's lists.
void LevelConvert::ConvertRadio() {
    RadioData named;
    for (const auto& radio : SourceCodes::RadioTable())
        named.Append(ToRadioData(parser.radioStr, radio));
    // The equal colours are added only when the source names no plain colour; otherwise the
    // source's own weights stand alone.
    RadioData drops = named.HasNormalMatchType ? RadioData() : EqualColours();
    drops.Append(named);

    // The three lists of thresholds and flags must be as long as the list of kinds; -1 and false
    // stand for no condition.
    const std::size_t count = drops.ItemTypes.size();
    editor.SetSpawner(0, {.direction = EliminateGridDirection::Down,
                          .itemTypes = drops.ItemTypes,
                          .rates = drops.ItemRates,
                          .mustExistThresholds = std::vector(count, -1),
                          .sameTimeThresholds = std::vector(count, -1),
                          .lessThanTargetCounts = std::vector(count, false)});
}

void LevelConvert::ConvertMagicCharge() {
    const auto setting = [&](std::string_view key, int otherwise) {
        return ReadNumber(parser.allStr, key).value_or(otherwise);
    };
    EliminateMagicChargeData charge{.magicChargeNeed = setting(Key::magic_charge_need, MAGIC_CHARGE_NEED),
                                    .magicChargePrice = setting(Key::magic_charge_price, MAGIC_CHARGE_PRICE)};

    // The number becomes text again because tools are looked up by their code as written in a
    // source.
    const std::string tool = std::to_string(setting(Key::magic_charge_tool, MAGIC_CHARGE_TOOL));
    const Kinds& kinds = SourceCodes::ToolKinds(tool);
    const int colour = setting(Key::magic_charge_color, MAGIC_CHARGE_COLOR);
    // An unknown tool is reported, and the charge keeps the tools that it has by default.
    if (kinds.empty())
        Report(Key::magic_charge_tool, tool);
    else
        charge.magicChargeTools = {kinds[colour >= 0 && colour < std::ssize(kinds) ? colour : 0]};
    editor.SetMagicChargeData(charge);
}

void LevelConvert::ConvertStarScores() {
    constexpr std::pair<std::string_view, const char*> Stars[] = {
        {Key::target_score_star1, "10000"}, {Key::target_score_star2, "18000"}, {Key::target_score_star3, "22000"}};
    for (int i = 0; const auto& [key, otherwise] : Stars) {
        const std::string text = ReadKey(parser.targetStr, key).value_or("");
        // A key that is missing and one with an empty value both get the default score.
        editor.SetScore(i++, text.empty() ? otherwise : text);
    }
}

// Decides which cells exist. The later steps ask the editor whether a cell is there, so this one
// has to come before them.
void LevelConvert::ConvertMap() {
    ArrayExtension::Foreach(parser.mapMatrix, [&](int h, int w, const std::string& value) {
        value == "0" ? editor.SetGridDataNull(h, w) : editor.NewOneGrid(h, w);
    });
    // Runs after the loop, when the cells that get a direction have been made.
    editor.SetFallOneDirectionAllGrids(EliminateGridDirection::Down);
}

void LevelConvert::ConvertSpawners() {
    bool anyNamed = false;
    for (const auto& line : ParseCommaIntMatrix(parser.newStr)) {
        // Lines with fewer than two numbers are ignored and don't count as naming a spawner.
        if (line.size() >= 2) {
            editor.SetGridSpawner(line[0], line[1], 0);
            anyNamed = true;
        }
    }
    // Without a named spawner the whole top row gets one. The check for an empty board must come
    // first, as back() needs at least one place.
    if (anyNamed || !editor.ExitstGrid())
        return;
    // Relies on Places() listing the highest row last.
    const int topRow = editor.Places().back().h;
    for (int w = 0; w < editor.GridW(); ++w)
        editor.SetGridSpawner(topRow, w, 0);
}

void LevelConvert::ConvertPortals() {
    for (const auto& line : ParseCommaIntMatrix(parser.fromStr)) {
        if (line.size() < 4 || editor.IsGridDataNull(line[0], line[1]) || editor.IsGridDataNull(line[2], line[3]))
            continue;
        // The way out is written first: "8,2,0,5" is entered at row 0, column 5 and left at row 8,
        // column 2.
        const GridPlace out{line[0], line[1]}, in{line[2], line[3]};
        // A cell holds one portal: a second one there would leave the first with no way in.
        if (editor.GetGridData(in.h, in.w)->portal->direction != EliminateGridDirection::None) {
            Report(Key::from, Format("{},{} is an entrance already", in.h, in.w));
            continue;
        }
        editor.AddPortal();
        // The new portal is the last one; its index ties the entrance to the data that the exit
        // shares.
        const int index = editor.PortalCount() - 1;
        const auto portal = editor.GetPortalDataAndCoord(index);
        editor.SetInPortal(in.h, in.w, index, portal);
        editor.SetOutPortal(out.h, out.w, *portal.data);
        portal.data->visible = true;
    }
}

void LevelConvert::ConvertBars() {
    for (const auto& line : ParseCommaIntMatrix(parser.barStr)) {
        if (line.size() < 4 || editor.IsGridDataNull(line[0], line[1]) || editor.IsGridDataNull(line[2], line[3]) ||
            !LevelConvertUtil::IsNeighbor(line[0], line[1], line[2], line[3]))
            continue;
        // A bar belongs to one cell only. Between columns 4 and 5 of a row it is the left side of
        // column 5; between rows 2 and 3 of a column it is the upper side of row 2, since rows
        // count from the bottom.
        if (line[0] == line[2])
            editor.SetClapBoardDirectionLeft(line[0], std::max(line[1], line[3]));
        else if (line[1] == line[3])
            editor.SetClapBoardDirectionUp(std::min(line[0], line[2]), line[1]);
    }
}

// Ground and grass ask IsOnRoad before they are placed, so roads must be laid before those steps.
void LevelConvert::ConvertRoads() {
    for (const auto& line : ParseCommaIntMatrix(parser.roadStr)) {
        if (line.size() < 4) {
            Report(Key::road, "道路坐标小于2个");
            continue;
        }
        editor.AddRoad();
        const int road = editor.RoadCount() - 1;
        // The numbers are read in pairs; an odd one at the end is ignored.
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            editor.AddRoadItemAtTail(road, line[i], line[i + 1]);
        // When none of its cells could join it, the road would be left empty, with nothing for the board to run.
        if (editor.GetRoad(road)->pathH.empty()) {
            Report(Key::road, "a road over no cell");
            editor.RemoveRoad(road);
        }
    }
}

} // namespace EliminateModule::LevelConversion
