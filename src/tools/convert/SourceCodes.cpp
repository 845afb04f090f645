/*
 * Translates the text codes of a level source into item kinds, and answers which covers and items
 * go together. Symbols and letters are looked up in maps, while radio and target keys live in
 * ordered lists that callers can also walk. The tables are static and built on first use, so the
 * spans and references handed out stay valid after the call.
 */
#include "tools/convert/SourceCodes.h"

#include "tools/source/Key.h"

#include <algorithm>
#include <map>
#include <string>

namespace EliminateModule::LevelConversion::SourceCodes {

namespace {

using enum EliminateItemType;
using namespace Key;
using SymbolTable = std::map<std::string_view, EliminateItemType>;

// Lists count kinds that lie stride apart, so it depends on how the enum is numbered.
// Run(MoveStone1, 5) gives MoveStone1 and the next four values. Run(ObstacleOne, 5, -1) counts
// downwards, because the obstacles are numbered in reverse, as the range in Rejects also shows.
Kinds Run(EliminateItemType first, int count = 6, int stride = 1) {
    Kinds kinds;
    for (int i = 0; i < count; ++i)
        kinds.push_back(first + i * stride);
    return kinds;
}

// Most countdown bombs are numbered colour by colour, six timers to each.
Kinds Timers(EliminateItemType first) {
    // Gives first, first + 6 and so on up to first + 30: the same timer in six colours.
    return Run(first, 6, 6);
}

// An unknown symbol gives nullopt. That is not the same as None, which is a kind that a table can
// assign on purpose, as for "-1" and "Z".
std::optional<EliminateItemType> LookUp(const SymbolTable& table, std::string_view symbol) {
    const auto found = table.find(symbol);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

// clang-format off
std::optional<EliminateItemType> SymbolKind(std::string_view symbol) {
    // Several spellings can share a kind: "A", "901" and "9" all give ObstacleOne. The numbers are
    // not tool numbers: "11" is MoveStone1 here, but LevelAnalyzer::HandleTool takes "11" for a
    // random egg.
    static const SymbolTable symbolMap{
        {"*", Random}, {"-1", None}, {"Z", None},
        {"0", Match1}, {"1", Match2}, {"2", Match3}, {"3", Match4}, {"4", Match5}, {"5", Match6}, {"8", Exchange},
        {"A", ObstacleOne},   {"901", ObstacleOne}, {"9", ObstacleOne},
        {"B", ObstacleTwo},   {"902", ObstacleTwo},
        {"C", ObstacleThree}, {"903", ObstacleThree},
        {"D", ObstacleFour},  {"904", ObstacleFour},
        {"E", ObstacleFive},  {"905", ObstacleFive},
        {"F", Obstacle2One},  {"910", Obstacle2One},
        {"G", BigCake},       {"921", BigCake},
        {"H", Virus},         {"1001", Virus}, {"10", Virus},
        {"I", Virus1},        {"1002", Virus1},
        {"J", MoveStone1},    {"1101", MoveStone1}, {"11", MoveStone1},
        {"K", MoveStone2},    {"1102", MoveStone2},
        {"O", MoveStone3},    {"1103", MoveStone3},
        {"P", MoveStone4},    {"1104", MoveStone4},
        {"Q", MoveStone5},    {"1105", MoveStone5},
        {"N", Ghost},
        {"X", DoughNut},      {"12", DoughNut},
        {"Y", DoughNut1},     {"13", DoughNut1},
    };
    return LookUp(symbolMap, symbol);
}

std::optional<EliminateItemType> LetterKind(std::string_view symbol) {
    // Letters mean something else here than in SymbolKind: "A" is Letter2x1, not ObstacleOne. "H"
    // to "K" name the sizes of "A" to "D" with the two numbers swapped.
    static const SymbolTable letters{
        {"A", Letter2x1}, {"B", Letter4x2}, {"C", Letter6x3}, {"D", Letter8x4},
        {"H", Letter1x2}, {"I", Letter2x4}, {"J", Letter3x6}, {"K", Letter4x8},
    };
    return LookUp(letters, symbol);
}

std::span<const KeyedKinds> RadioTable() {
    // The timers of 12 and 17 use Run with stride 1, unlike the other filled timer entries, which
    // use Timers. Keep the colours of a family in order, since LevelConvert::FirstColours shortens
    // such a list from its end.
    static const std::vector<KeyedKinds> m_radioItemTypeMap{
        {radio_color_0, {Match1}}, {radio_color_1, {Match2}}, {radio_color_2, {Match3}},
        {radio_color_3, {Match4}}, {radio_color_4, {Match5}}, {radio_color_5, {Match6}},
        {radio_stone_1, {ObstacleOne}}, {radio_stone_2, {ObstacleTwo}}, {radio_stone_3, {ObstacleThree}},
        {radio_stone_4, {ObstacleFour}}, {radio_stone_5, {ObstacleFive}},
        {radio_chocolate_1, {Virus}}, {radio_chocolate_2, {Virus1}},
        {radio_move_stone_1, {MoveStone1}}, {radio_move_stone_2, {MoveStone2}}, {radio_move_stone_3, {MoveStone3}},
        {radio_move_stone_4, {MoveStone4}}, {radio_move_stone_5, {MoveStone5}},
        {radio_bomb_timer_5, Timers(CountdownBomb1_5)}, {radio_bomb_timer_7, {}}, {radio_bomb_timer_9, {}},
        {radio_bomb_timer_10, Timers(CountdownBomb1_10)}, {radio_bomb_timer_12, Run(CountdownBomb1_12)},
        {radio_bomb_timer_15, Timers(CountdownBomb1_15)}, {radio_bomb_timer_17, Run(CountdownBomb1_17)},
        {radio_bomb_timer_20, Timers(CountdownBomb1_20)}, {radio_bomb_timer_25, Timers(CountdownBomb1_25)},
        {radio_bomb_timer_30, Timers(CountdownBomb1_30)},
        {radio_color2, {}}, {radio_coin_1, {}}, {radio_coin_2, {}},
        {radio_tool_1, Run(Horizon1)}, {radio_tool_2, Run(Vertical1)}, {radio_tool_4, Run(Bomb1)},
        {radio_tool_5, {Exchange}}, {radio_tool_6, Run(Missle1)}, {radio_tool_7, {Exchange}}, {radio_tool_8, {}},
        {radio_tool_9, Run(MatchStep1_5)}, {radio_tool_11, Run(RandomEgg1)}, {radio_tool_12, Run(LuckyBox1)},
        {radio_fruit_12, {DoughNut}}, {radio_fruit_13, {DoughNut1}},
    };
    return m_radioItemTypeMap;
}

std::span<const KeyedKinds> TargetTable() {
    // No list is empty, so a first kind can be taken from each; {None} fills the entries that have
    // no kind to offer. The order inside a list matters: target_lock starts with Locker1,
    // target_lock_auto with Locker.
    static const std::vector<KeyedKinds> targetMap{
        {target_s0, {Match1}}, {target_s1, {Match2}}, {target_s2, {Match3}},
        {target_s3, {Match4}}, {target_s4, {Match5}}, {target_s5, {Match6}},
        {target_s12, {DoughNut}}, {target_s13, {DoughNut1}},
        {target_line, {Line}}, {target_bomb, {Bomb}}, {target_same, {Exchange}},
        {target_line_line, {None}}, {target_bomb_bomb, {None}}, {target_bomb_line, {None}},
        {target_same_same, {None}}, {target_same_line, {None}}, {target_same_bomb, {None}},
        {target_stone_0, {ObstacleOne}}, {target_stone_1, {None}}, {target_stone_10, {BigCake}}, {target_stone_20, {None}},
        {target_movestone, Run(MoveStone1, 5)}, {target_chocolate, {Virus}}, {target_lock, {Locker1, Locker}},
        {target_oil, {Oil1}}, {target_firefly, {FireFly}}, {target_move_static_stone, Run(MoveStaticStone1, 5)},
        {target_hardstone1, Run(HardStone1, 3)},
        {target_stone_0_auto, Run(ObstacleOne, 5, -1)}, {target_stone_1_auto, {None}},
        {target_stone_10_auto, {BigCake}}, {target_stone_20_auto, {None}},
        {target_movestone_auto, Run(MoveStone1, 5)}, {target_chocolate_auto, {Virus, Virus1}},
        {target_lock_auto, {Locker, Locker1}}, {target_oil_auto, {Oil1, Oil2}}, {target_firefly_auto, {FireFly}},
        {target_move_static_stone_auto, Run(MoveStaticStone1, 5)}, {target_hardstone1_auto, Run(HardStone1, 3)},
    };
    return targetMap;
}
// clang-format on

const Kinds& RadioKinds(std::string_view key) {
    // Static because a reference to it is returned for an unknown key. Callers can't tell that
    // case from a reserved key, whose list is empty too.
    static const Kinds nothing;
    const auto found = std::ranges::find(RadioTable(), key, &KeyedKinds::key);
    return found == RadioTable().end() ? nothing : found->kinds;
}

const Kinds& ToolKinds(std::string_view number) {
    // The number is appended as written, so "6" looks up "radio_tool_6". The temporary string may
    // die after the call, because the result refers to the table and not to the key.
    return RadioKinds("radio_tool_" + std::string(number));
}

// Works by exclusion: a key that is not in this list counts as fit, even one that the radio table
// doesn't hold.
bool IsEggKey(std::string_view radioKey) {
    constexpr std::array Others{radio_bomb_timer_10, radio_bomb_timer_17, radio_bomb_timer_25,
                                radio_tool_11,       radio_fruit_12,      radio_fruit_13};
    return std::ranges::find(Others, radioKey) == Others.end();
}

bool NeedsPieceBelow(EliminateItemType cover) {
    return cover == Locker || cover == Locker1 || cover == Oil1 || cover == Oil2;
}

// Generators refuse every cover, and a ghost refuses only oil, so a locker may share its cell. For
// other items only the covers named by NeedsPieceBelow can clash: Locker is refused by MoveStone3,
// which lies in a solid range, but not by Match1.
bool Rejects(EliminateItemType cover, EliminateItemType item) {
    constexpr ItemTypeRange Solid[] = {
        {Virus},   {Virus1},       {MoveStone1, MoveStone5}, {ObstacleFive, ObstacleOne},
        {FireFly}, {Obstacle2One}, {HardStone1, HardStone3}, {MoveStaticStone1, MoveStaticStone5}};
    if (IsBetween(item, Generator1, Generator4) || item == Generator5)
        return true;
    if (item == Ghost)
        return cover == Oil1 || cover == Oil2;
    return NeedsPieceBelow(cover) && std::ranges::any_of(Solid, [&](ItemTypeRange r) { return r.Contains(item); });
}

} // namespace EliminateModule::LevelConversion::SourceCodes
