/*
 * Holds the words that can stand in a level's markers, as constants, so that a mistyped key fails
 * to compile instead of quietly finding nothing. Most come from the KEY macro, which makes the
 * constant's name its text as well: KEY(map) defines `map` as "map". Renaming such a constant
 * therefore also changes what is searched for in the sources. The words carry no brackets;
 * `ConfigReader` adds them when it searches. The macro is undefined at the end so that it doesn't
 * leak into files that include this one.
 */
#pragma once

#include <string_view>

// The vocabulary of a level's source. A few of the words are reserved and read by nothing.
namespace EliminateModule::LevelConversion::Key {

// `new` is a C++ keyword and can't name a constant, so the name has an underscore while the text
// keeps the spelling used in sources.
inline constexpr std::string_view _new = "new";
// Also written out, because KEY(_lock) would make the text "_lock" and the marker "[lock]" would
// no longer be found.
inline constexpr std::string_view _lock = "lock";

// clang-format off
#define KEY(name) inline constexpr std::string_view name = #name;

// Sections
KEY(config) KEY(radio) KEY(radio_egg) KEY(radio_egg_good) KEY(target) KEY(screen) KEY(help) KEY(achievement)

// Settings
KEY(row_count) KEY(column_count) KEY(color_count) KEY(moves_total) KEY(time_total) KEY(magic_charge_need)
KEY(magic_charge_tool) KEY(magic_charge_color) KEY(magic_charge_price) KEY(magic_select) KEY(magic_gaming)

// What spawners and eggs give
KEY(radio_color_0) KEY(radio_color_1) KEY(radio_color_2) KEY(radio_color_3) KEY(radio_color_4) KEY(radio_color_5)
KEY(radio_stone_1) KEY(radio_stone_2) KEY(radio_stone_3) KEY(radio_stone_4) KEY(radio_stone_5) KEY(radio_chocolate_1)
KEY(radio_chocolate_2) KEY(radio_move_stone_1) KEY(radio_move_stone_2) KEY(radio_move_stone_3) KEY(radio_move_stone_4)
KEY(radio_move_stone_5) KEY(radio_bomb_timer_5) KEY(radio_bomb_timer_7) KEY(radio_bomb_timer_9) KEY(radio_bomb_timer_10)
KEY(radio_bomb_timer_12) KEY(radio_bomb_timer_15) KEY(radio_bomb_timer_17) KEY(radio_bomb_timer_20)
KEY(radio_bomb_timer_25) KEY(radio_bomb_timer_30) KEY(radio_color2) KEY(radio_coin_1) KEY(radio_coin_2)
KEY(radio_tool_1) KEY(radio_tool_2) KEY(radio_tool_4) KEY(radio_tool_5) KEY(radio_tool_6) KEY(radio_tool_7)
KEY(radio_tool_8) KEY(radio_tool_9) KEY(radio_tool_11) KEY(radio_tool_12) KEY(radio_fruit_12) KEY(radio_fruit_13)

// Targets
KEY(target_score) KEY(target_s0) KEY(target_s1) KEY(target_s2) KEY(target_s3) KEY(target_s4) KEY(target_s5)
KEY(target_s12) KEY(target_s13) KEY(target_line) KEY(target_bomb) KEY(target_same) KEY(target_line_line)
KEY(target_bomb_bomb) KEY(target_bomb_line) KEY(target_same_same) KEY(target_same_line) KEY(target_same_bomb)
KEY(target_stone_0) KEY(target_stone_1) KEY(target_stone_10) KEY(target_stone_20) KEY(target_movestone)
KEY(target_chocolate) KEY(target_lock) KEY(target_oil) KEY(target_firefly) KEY(target_move_static_stone)
KEY(target_hardstone1) KEY(target_score_star1) KEY(target_score_star2) KEY(target_score_star3) KEY(target_stone_0_auto)
KEY(target_stone_1_auto) KEY(target_stone_10_auto) KEY(target_stone_20_auto) KEY(target_movestone_auto)
KEY(target_chocolate_auto) KEY(target_lock_auto) KEY(target_oil_auto) KEY(target_firefly_auto)
KEY(target_move_static_stone_auto) KEY(target_hardstone1_auto)

// Drawings and lists of cells
KEY(map) KEY(from) KEY(exit) KEY(bar) KEY(road) KEY(jelly) KEY(jelly_bear) KEY(footcloth) KEY(symbol) KEY(stone_0_color)
KEY(timer) KEY(tool) KEY(oil) KEY(factory_symbol) KEY(firefly) KEY(hardstone) KEY(move_static_stone) KEY(havechocolate)
KEY(moveoil)

// The tutorial
KEY(help_png_begin) KEY(help_screen) KEY(help_points) KEY(helping_magic_gaming) KEY(helping_magic_gaming_points)

#undef KEY
// clang-format on

} // namespace EliminateModule::LevelConversion::Key
