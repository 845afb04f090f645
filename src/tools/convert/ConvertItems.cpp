// The converter's steps that place items.
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "tools/convert/LevelConvert.h"
#include "tools/source/Key.h"

#include <algorithm>
#include <set>

namespace EliminateModule::LevelConversion {

using ArrayExtension::Foreach;
using engine::ToUpper;
using enum EliminateItemType;

namespace {

// "1" stands for the first of the kinds, "2" for the second, and so on.
std::optional<EliminateItemType> Numbered(const std::string& value, std::initializer_list<EliminateItemType> kinds) {
    // "1" gives 0. "0" gives -1, a longer text is rejected by its size, and characters past the
    // list fail the upper bound, so all of these give nothing.
    const int index = value.size() == 1 ? value[0] - '1' : -1;
    return index >= 0 && index < std::ssize(kinds) ? std::optional(kinds.begin()[index]) : std::nullopt;
}

std::optional<EliminateItemType> JellyKind(const std::string& value) {
    return Numbered(value, {UnderIce1, UnderIce});
}

// The member of a family that a colour symbol picks.
std::optional<EliminateItemType> InColour(const SourceCodes::Kinds& kinds, const std::string& symbol) {
    // Colours count from 0, unlike the values that Numbered reads. A symbol that isn't a number
    // becomes -1 and picks nothing.
    const int colour = engine::ParseInt(symbol).value_or(-1);
    return colour >= 0 && colour < std::ssize(kinds) ? std::optional(kinds[colour]) : std::nullopt;
}

} // namespace

// Lays down the basic items, which covers are later tested against.
void LevelConvert::ConvertSymbols() {
    Foreach(parser.symbolMatrix, [&](int h, int w, const std::string& symbol) {
        // A symbol that isn't known gives a random item rather than a fault.
        const Kind kind = SourceCodes::SymbolKind(ToUpper(symbol)).value_or(Random);
        if (editor.IsGridDataNull(h, w))
            return;
        // A cake takes two by two cells; one drawn where its block has a hole or runs off the board can't be built.
        if (kind == BigCake && !editor.HasBlock(h, w, editor.moreGridTypes.at(kind)))
            return Report(Key::symbol, engine::Format("{} at {},{} needs 2 by 2 cells", symbol, h, w));
        editor.SetNormalItem(h, w, kind);
        if (kind == MoveStone4 || kind == MoveStone5)
            analyzer.HandleProblemType(kind);
    });
}

void LevelConvert::ConvertGround() {
    Foreach(parser.jellyMatrix, [&](int h, int w, const std::string& value) {
        // Cells on a road get no ice, so the roads must already be there.
        if (const auto ice = JellyKind(value); ice && !editor.IsOnRoad(h, w))
            editor.SetNormalItem(h, w, *ice);
    });
}

// Places letters only where ice can cover them whole. Letters can't overlap, and one drawn earlier
// in the matrix has first claim on the cells.
void LevelConvert::ConvertLetters() {
    std::set<std::pair<int, int>> freeCells;
    Foreach(parser.jellyMatrix, [&](int h, int w, const std::string& value) {
        if (JellyKind(value) && editor.IsGridDataNotNull(h, w))
            freeCells.emplace(h, w);
    });

    int letters = 0;
    Foreach(parser.jellyBearMatrix, [&](int h, int w, const std::string& value) {
        const auto kind = SourceCodes::LetterKind(ToUpper(value));
        if (!kind)
            return;
        const auto [width, height] = editor.letterSizeMap.at(*kind);
        // Tried on a copy, so a letter that doesn't fit leaves the free cells as they were for the
        // next one.
        auto left = freeCells;
        // Walks the block row by row from the drawn cell. For a width of 2, i = 3 is one row up
        // and one column to the right.
        for (int i = 0; i < width * height; ++i)
            if (!left.erase({h + i / width, w + i % width}))
                return;
        freeCells = std::move(left);
        // The drawn cell is the block's lowest row and left column, but the item is set on its
        // highest row: a height of 3 drawn at row 2 is placed at row 4.
        editor.SetNormalItem(h + height - 1, w, *kind);
        ++letters;
    });
    // ConvertTargets turns this entry into a target, so it must run after this step.
    if (letters > 0)
        autoAddTargetList.push_back({Letter, letters});
}

void LevelConvert::ConvertGrass() {
    Foreach(parser.footclothMatrix, [&](int h, int w, const std::string& value) {
        if (value != "0" && !editor.IsOnRoad(h, w))
            editor.SetNormalItem(h, w, Grass);
    });
}

// The symbol matrix picks the colour: "*" leaves it to chance among the first colours, a number
// picks one member of the family, and anything else places nothing.
void LevelConvert::PlaceSpecial(int h, int w, const Kinds& kinds) {
    const std::string& symbol = parser.symbolMatrix[h][w];
    if (symbol == "*")
        editor.SetNormalItem(h, w,
                             {.itemType = Random, .randomItemTypes = FirstColours(kinds), .gridH = h, .gridW = w});
    else if (const auto kind = InColour(kinds, symbol))
        editor.SetNormalItem(h, w, *kind);
}

void LevelConvert::ConvertTools() {
    Foreach(parser.toolMatrix, [&](int h, int w, const std::string& value) {
        analyzer.HandleTool(value);
        const Kinds& kinds = SourceCodes::ToolKinds(value);
        // A tool with a single kind needs no colour, so its symbol is ignored; a family goes to
        // PlaceSpecial.
        if (kinds.size() == 1)
            editor.SetNormalItem(h, w, kinds.front());
        else if (!kinds.empty())
            PlaceSpecial(h, w, kinds);
        else if (value != "0")
            Report(Key::tool, value);
    });
}

void LevelConvert::ConvertTimers() {
    constexpr int Placeable[] = {5, 10, 15, 17, 20, 25, 30};
    Foreach(parser.timerMatrix, [&](int h, int w, const std::string& value) {
        // Counts above 30 are cut to 30, so "45" is placed as 30. A count such as 7 has no bomb
        // and is reported; 0 and unreadable values are passed over.
        const int moves = std::min(engine::ParseInt(value).value_or(0), 30);
        if (std::ranges::count(Placeable, moves) > 0)
            PlaceSpecial(h, w, SourceCodes::RadioKinds(engine::Format("radio_bomb_timer_{}", moves)));
        else if (moves != 0)
            Report(Key::timer, value);
    });
}

// Coloured crates have no code in a source; this only tells an author who tries.
void LevelConvert::CheckStoneColours() {
    Foreach(parser.stone0ColorMatrix, [&](int h, int w, const std::string& value) {
        const std::string symbol = ToUpper(parser.symbolMatrix[h][w]);
        const Kind kind = SourceCodes::SymbolKind(symbol).value_or(None);
        // Only crates are checked, and "Z" marks a cell without a colour.
        if (IsBetween(kind, ObstacleFive, ObstacleOne) && symbol != "9" && ToUpper(value) != "Z")
            Report(Key::stone_0_color, value);
    });
}

void LevelConvert::ConvertFactories() {
    bool anyFactory = false;
    Foreach(parser.factorySymbolMatrix, [&](int h, int w, const std::string& value) {
        if (value == "5") {
            editor.SetNormalItem(h, w, Generator3);
            anyFactory = true;
        } else if (ToUpper(value) != "Z") {
            Report(Key::factory_symbol, value);
        }
    });
    // One set of data serves all factories on the board, so it is added once, after the loop.
    if (anyFactory)
        SetDefaultFactoryData(Match6);
}

void LevelConvert::SetDefaultFactoryData(Kind mustType) {
    // The list holds the same kind four times.
    AppendGenerateData({.destroyType = Generator3, .mustTypes = Kinds(4, mustType)});
}

void LevelConvert::ConvertFireflies() {
    constexpr int ManyLives = 200;
    Foreach(parser.fireFlyMatrix, [&](int h, int w, const std::string& value) {
        // The lives are stored with the item, and CountOnBoard adds them up: a single "M" counts
        // as 200 when fireflies are counted.
        if (const int lives = value == "M" ? ManyLives : engine::ParseInt(value).value_or(0); lives > 0)
            editor.SetNormalItem(h, w, FireFly, lives);
    });
}

std::optional<EliminateItemType> LevelConvert::HardStoneKind(const std::string& value) const {
    // These two values are reported, and Numbered then gives nothing for them, as it knows only
    // three stones.
    if (value == "4" || value == "5")
        Report(Key::hardstone, value);
    return Numbered(value, {HardStone1, HardStone2, HardStone3});
}

void LevelConvert::ConvertStones() {
    Foreach(parser.hardStoneMatrix, [&](int h, int w, const std::string& value) {
        if (const auto stone = HardStoneKind(value))
            editor.SetNormalItem(h, w, *stone);
    });
    Foreach(parser.moveStaticStoneMatrix, [&](int h, int w, const std::string& value) {
        if (const auto stone = Numbered(
                value, {MoveStaticStone1, MoveStaticStone2, MoveStaticStone3, MoveStaticStone4, MoveStaticStone5}))
            editor.SetNormalItem(h, w, *stone);
    });
}

// Tests a cover against what already lies in the cell, so the items beneath must be placed first.
void LevelConvert::PlaceCover(int h, int w, Kind cover) {
    // One layer that rejects the cover is enough to leave it out, without a report.
    for (const EliminateLayer layer : engine::EnumValues<EliminateLayer>())
        if (SourceCodes::Rejects(cover, editor.GetNormalItemType(h, w, layer)))
            return;
    // A cover that needs a piece below is left out where the middle layer is empty.
    if (!SourceCodes::NeedsPieceBelow(cover) || !editor.IsGridLayerEmptyOrNull(h, w, EliminateLayer::Middle))
        editor.SetNormalItem(h, w, cover);
}

void LevelConvert::ConvertCovers() {
    Foreach(parser.haveChocolateMatrix, [&](int h, int w, const std::string& value) {
        // A virus isn't placed on the board but added to what the cell hides.
        if (const auto virus = Numbered(value, {Virus, Virus1}))
            editor.AddHideData(h, w, {*virus});
    });
    Foreach(parser.moveOilMatrix, [&](int h, int w, const std::string& value) {
        if (const auto ice = Numbered(value, {CoverIce1, CoverIce2}))
            PlaceCover(h, w, *ice);
        else if (value != "0")
            Report(Key::moveoil, value);
    });
    Foreach(parser.lockMatrix, [&](int h, int w, const std::string& value) {
        if (const auto lock = Numbered(value, {Locker1, Locker})) {
            PlaceCover(h, w, *lock);
            analyzer.HasLocker = true;
        }
    });
    Foreach(parser.oilMatrix, [&](int h, int w, const std::string& value) {
        if (const auto oil = Numbered(value, {Oil1, Oil2}))
            PlaceCover(h, w, *oil);
    });
}

// Reads a second source beside the level, through a parser of its own, and adds what it draws to
// the hidden items instead of the board.
void LevelConvert::ConvertHideFile() {
    LevelParser hidden(parser.levelPath + ".hide");
    hidden.Initialize();

    Foreach(hidden.symbolMatrix, [&](int h, int w, const std::string& symbol) {
        // Unlike in ConvertSymbols, an unknown symbol hides nothing, and neither does a random
        // item.
        if (const Kind kind = SourceCodes::SymbolKind(symbol).value_or(None); kind != None && kind != Random)
            editor.AddHideData(h, w, {kind});
    });
    Foreach(hidden.toolMatrix, [&](int h, int w, const std::string& value) {
        const Kinds& kinds = SourceCodes::ToolKinds(value);
        const std::string& symbol = hidden.symbolMatrix[h][w];
        // A number picks one colour. Otherwise "*" hides the family's first colours, and any other
        // symbol hides all of its kinds.
        if (const auto kind = InColour(kinds, symbol))
            editor.AddHideData(h, w, {*kind});
        else if (!kinds.empty())
            editor.AddHideData(h, w, symbol == "*" ? FirstColours(kinds) : kinds);
        else if (value != "0")
            Report(Key::tool, value);
    });
    Foreach(hidden.hardStoneMatrix, [&](int h, int w, const std::string& value) {
        if (const auto stone = HardStoneKind(value))
            editor.AddHideData(h, w, {*stone});
    });
}

} // namespace EliminateModule::LevelConversion
