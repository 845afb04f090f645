/*
 * Holds the compile-time limits, sizes and asset names that board code shares; there is no state
 * here. Asset names come in three forms: folders, complete file names, and bare keys without root
 * or extension. Code that uses one has to know its form, since a folder still needs a file name
 * behind it. Two macros build the first two forms from one root, so that root is written in a
 * single place. The separators of the level text are picked by position, so their order is part of
 * the level format.
 */
#pragma once

#include <string_view>

// The limits, sizes and asset locations of the board.
namespace EliminateModule::EliminateConst {

// With the height below, a board has at most 9 * 9 = 81 cells.
inline constexpr int MAX_GRID_WIDTH = 9;
inline constexpr int MAX_GRID_HEIGHT = 9;
inline constexpr int MAX_ITEM_LAYER = 10;
// Tied to GRID_TEXEL_SIZE: 128 texels over 1.28 units make 100 texels to a unit, so a change to
// one calls for a change to the other. Nine cells in a row span 9 * 1.28 = 11.52 units.
inline constexpr float GRID_SIDE_SIZE = 1.28f;
// Smaller than the side by 0.01, so colliders centred on neighbouring cells leave a thin gap and
// do not overlap.
inline constexpr float GRID_COLLIDER_SIZE = 1.27f;
inline constexpr float GRID_TEXEL_SIZE = 128.0f;
inline constexpr float CAMERA_SIZE = 11.0f;
// A portrait format of 9 to 16.
inline constexpr int SCREEN_WIDTH = 1080;
inline constexpr int SCREEN_HEIGHT = 1920;
inline constexpr int GHOST_JUMP_DISTANCE = 2;
inline constexpr int FIRST_LEVEL = 1;
inline constexpr const char* CURRENT_LEVEL_NAME = "curlv";
inline constexpr const char* LAYER_EUI = "EUI";

// The separators of the level text: a record at depth d parts its fields with [d] and its lists with [d + 1].
inline constexpr std::string_view SplitSymbol = "*#_+=|~`$()[]{}<>";

using Path = const char*;

// Adjacent string literals are joined by the compiler, so the tail must be a literal and cannot be
// another constant. Both macros are undefined at the end of the header; a new path has to stand
// before that.
#define BOARD_ASSET(tail) "Assets/Eliminate/AssetsData/eliminate/" tail
// For example, the tail "map/road" becomes "Assets/Eliminate/AssetsData/eliminate/map/road.json".
// The tail must not bring its own extension.
#define BOARD_TEMPLATE(tail) BOARD_ASSET(tail) ".json"

// An empty tail leaves the bare root, which already ends in a slash.
inline constexpr Path ASSET_ROOT = BOARD_ASSET("");
// Repeats the extension that BOARD_TEMPLATE appends, so the two have to stay equal.
inline constexpr Path TEMPLATE_EXTENSION = ".json";

// Data.
inline constexpr Path ITEM_SCORE_CONFIG = BOARD_ASSET("ItemScoreConfig.asset");
// Ends in a slash, so a level's file name can follow directly.
inline constexpr Path LEVEL_PREPATH = BOARD_ASSET("levels/");
// Has neither a closing slash nor an extension, unlike the paths on either side of it.
inline constexpr Path LOCALIZATION_PATH = BOARD_ASSET("localization");
// Built with BOARD_ASSET, which adds no extension, so the tail spells it out.
inline constexpr Path PreLoadAssetPath = BOARD_ASSET("preloadresources.json");

// The folders of the item families.
inline constexpr Path ITEM_MATCH1 = BOARD_ASSET("items/matchs");
// The six match kinds share one folder, so the folder does not tell which kind is meant. The
// family folders have no closing slash; one must be added before a file name. Paths are plain
// pointers, so compare their text and not the pointers.
inline constexpr Path ITEM_MATCH2 = BOARD_ASSET("items/matchs");
inline constexpr Path ITEM_MATCH3 = BOARD_ASSET("items/matchs");
inline constexpr Path ITEM_MATCH4 = BOARD_ASSET("items/matchs");
inline constexpr Path ITEM_MATCH5 = BOARD_ASSET("items/matchs");
inline constexpr Path ITEM_MATCH6 = BOARD_ASSET("items/matchs");
inline constexpr Path ITEM_EXCHANGE = BOARD_ASSET("items/exchange");
inline constexpr Path ITEM_GRASS = BOARD_ASSET("items/grass");
// The one family folder that lies under map instead of items.
inline constexpr Path ITEM_CLAPBOARD = BOARD_ASSET("map/clapboard");
inline constexpr Path ITEM_VIRUS = BOARD_ASSET("items/virus");
// Shares the folder of the virus itself, so moving that folder affects both constants.
inline constexpr Path ITEM_VIRUSSPAWNER = BOARD_ASSET("items/virus");
inline constexpr Path ITEM_UNDERICE = BOARD_ASSET("items/underice");
inline constexpr Path ITEM_LETTER = BOARD_ASSET("items/letter");
inline constexpr Path ITEM_DOUGHNUT = BOARD_ASSET("items/doughnut");
inline constexpr Path ITEM_LOCKER = BOARD_ASSET("items/locker");
inline constexpr Path ITEM_PLACEHOLDER = BOARD_ASSET("items/placeholder");
// The folder name does not carry the number of the constant.
inline constexpr Path ITEM_GENERATOR3 = BOARD_ASSET("items/generator");
inline constexpr Path ITEM_OBSTACLE = BOARD_ASSET("items/obstacle");
inline constexpr Path ITEM_COVERICE = BOARD_ASSET("items/coverice");
// The spelling "missle" is part of the asset names, so a search for these files has to use it.
inline constexpr Path ITEM_MISSLE = BOARD_ASSET("items/matchpropmissle");
inline constexpr Path ITEM_LINE = BOARD_ASSET("items/matchpropline");
inline constexpr Path ITEM_BOMB = BOARD_ASSET("items/matchpropbomb");
inline constexpr Path ITEM_MATCH_STEP_5 = BOARD_ASSET("items/matchstep");
inline constexpr Path ITEM_MOVE_STONE = BOARD_ASSET("items/movestone");
inline constexpr Path ITEM_OIL = BOARD_ASSET("items/oil");
inline constexpr Path ITEM_RANDOM_EGG = BOARD_ASSET("items/randomegg");
inline constexpr Path ITEM_COUNTDOWN_BOMB_ROOT = BOARD_ASSET("items/countdownbomb");
inline constexpr Path ITEM_GHOST = BOARD_ASSET("items/ghost");
inline constexpr Path ITEM_BIG_CAKE = BOARD_ASSET("items/bigcake");
inline constexpr Path ITEM_FIREFLY = BOARD_ASSET("items/firefly");
inline constexpr Path ITEM_OBSTACLE_2_ONE = BOARD_ASSET("items/obstacle2one");
inline constexpr Path ITEM_HARDSTONE = BOARD_ASSET("items/hardstone");
inline constexpr Path ITEM_LUCKY_BOX = BOARD_ASSET("items/matchluckybox");
inline constexpr Path ITEM_MOVE_STATIC_STONE = BOARD_ASSET("items/movestaticstone");
// The six colour obstacles have a folder each, while the match kinds above share one.
inline constexpr Path ITEM_COLOR_OBSTACLE_1 = BOARD_ASSET("items/colorobstacle1");
inline constexpr Path ITEM_COLOR_OBSTACLE_2 = BOARD_ASSET("items/colorobstacle2");
inline constexpr Path ITEM_COLOR_OBSTACLE_3 = BOARD_ASSET("items/colorobstacle3");
inline constexpr Path ITEM_COLOR_OBSTACLE_4 = BOARD_ASSET("items/colorobstacle4");
inline constexpr Path ITEM_COLOR_OBSTACLE_5 = BOARD_ASSET("items/colorobstacle5");
inline constexpr Path ITEM_COLOR_OBSTACLE_6 = BOARD_ASSET("items/colorobstacle6");
inline constexpr Path ITEM_UNDER_VIRUS = BOARD_ASSET("items/undervirus");
inline constexpr Path ITEM_FRUIT_BOWL = BOARD_ASSET("items/fruitbowl");

// Effects of items and special pieces.
inline constexpr Path FRUIT_BOWL_DESTROY_FLY = BOARD_TEMPLATE("items/fruitbowl/fly_fruitbowldestory");
// Effects are complete file names, kept in the folder of the item family that they belong to, and
// take nothing more behind them.
inline constexpr Path COUNTDOWN_BOMB_END = BOARD_TEMPLATE("items/countdownbomb/effect_countdownbomb_end");
inline constexpr Path BIGCAKE_BOMB = BOARD_TEMPLATE("items/bigcake/effect_bigcake_bomb");
inline constexpr Path EXCHANGE_LINE = BOARD_TEMPLATE("items/exchange/effect_exchange_line");
inline constexpr Path EXCHANGE_SELF = BOARD_TEMPLATE("items/exchange/effect_exchange_self");
inline constexpr Path EXCHANGE_SHINE = BOARD_TEMPLATE("items/exchange/effect_exchange_shine");
inline constexpr Path EXCHANGE_FADE = BOARD_TEMPLATE("items/exchange/effect_exchange_fade");
inline constexpr Path EXCHANGE_TWO = BOARD_TEMPLATE("items/exchange/effect_exchange_two");
inline constexpr Path NORMAL_FLY_MISSLE = BOARD_TEMPLATE("items/matchpropmissle/fly_missle");
// The numbered effects hold complete paths. PARTICLE_BOMB, without a number, is a bare key further
// down and no prefix of these.
inline constexpr Path PARTICLE_BOMB1 = BOARD_TEMPLATE("items/matchpropbomb/effect_bomb1");
inline constexpr Path PARTICLE_BOMB2 = BOARD_TEMPLATE("items/matchpropbomb/effect_bomb2");
inline constexpr Path PARTICLE_BOMB3 = BOARD_TEMPLATE("items/matchpropbomb/effect_bomb3");
inline constexpr Path PARTICLE_BOMB4 = BOARD_TEMPLATE("items/matchpropbomb/effect_bomb4");
inline constexpr Path PARTICLE_BOMB5 = BOARD_TEMPLATE("items/matchpropbomb/effect_bomb5");
inline constexpr Path PARTICLE_BOMB6 = BOARD_TEMPLATE("items/matchpropbomb/effect_bomb6");
// Numbered from 1 to 6 like the bomb effects; PARTICLE_HORIZON without a number is again a bare
// key.
inline constexpr Path PARTICLE_HORIZON1 = BOARD_TEMPLATE("items/matchpropline/effect_horizon1");
inline constexpr Path PARTICLE_HORIZON2 = BOARD_TEMPLATE("items/matchpropline/effect_horizon2");
inline constexpr Path PARTICLE_HORIZON3 = BOARD_TEMPLATE("items/matchpropline/effect_horizon3");
inline constexpr Path PARTICLE_HORIZON4 = BOARD_TEMPLATE("items/matchpropline/effect_horizon4");
inline constexpr Path PARTICLE_HORIZON5 = BOARD_TEMPLATE("items/matchpropline/effect_horizon5");
inline constexpr Path PARTICLE_HORIZON6 = BOARD_TEMPLATE("items/matchpropline/effect_horizon6");
// An alias: it follows whatever PARTICLE_HORIZON1 names, and it is neither the first of the
// vertical files below nor a bare key.
inline constexpr Path PARTICLE_VERTICAL = PARTICLE_HORIZON1;
inline constexpr Path PARTICLE_VERTICAL1 = BOARD_TEMPLATE("items/matchpropline/effect_vertical1");
inline constexpr Path PARTICLE_VERTICAL2 = BOARD_TEMPLATE("items/matchpropline/effect_vertical2");
inline constexpr Path PARTICLE_VERTICAL3 = BOARD_TEMPLATE("items/matchpropline/effect_vertical3");
inline constexpr Path PARTICLE_VERTICAL4 = BOARD_TEMPLATE("items/matchpropline/effect_vertical4");
inline constexpr Path PARTICLE_VERTICAL5 = BOARD_TEMPLATE("items/matchpropline/effect_vertical5");
inline constexpr Path PARTICLE_VERTICAL6 = BOARD_TEMPLATE("items/matchpropline/effect_vertical6");
inline constexpr Path PARTICLE_SYNTHETIC = BOARD_TEMPLATE("items/commoneffect/effect_synthetic");
// A missile has its own effect in its own folder, apart from the common one above.
inline constexpr Path PARTICLE_SYNTHETIC_MISSLE = BOARD_TEMPLATE("items/matchpropmissle/effect_synthetic_missle");
inline constexpr Path PARTICLE_HAMMER_HIT = BOARD_TEMPLATE("ui/ui/effect_hammer_hit");
inline constexpr Path PARTICLE_VIRUS_SHOW = BOARD_TEMPLATE("items/virus/effect_virusshow");
// A format: {0} is the missile's skin number.
inline constexpr Path PARTICLE_MISSLE_HIT = BOARD_TEMPLATE("items/matchpropmissle/effect_missle_hit{0}");

// The magic charge meter.
inline constexpr Path PARTICLE_ENERGY_ROOT = BOARD_ASSET("ui/magiccharge");
// These seven files lie in the folder of PARTICLE_ENERGY_ROOT, but each repeats it in its tail,
// because the macro cannot take a constant. Moving the folder means changing all eight lines.
inline constexpr Path PARTICLE_ENERGY_ADD = BOARD_TEMPLATE("ui/magiccharge/effect_energy_add");
inline constexpr Path PARTICLE_ENERGY_FULL = BOARD_TEMPLATE("ui/magiccharge/effect_energy_full");
inline constexpr Path PARTICLE_ENERGY_FULL_RECYCLE = BOARD_TEMPLATE("ui/magiccharge/effect_energy_full_recycle");
inline constexpr Path PARTICLE_ENERGY_IDLE = BOARD_TEMPLATE("ui/magiccharge/effect_energy_idle");
inline constexpr Path PARTICLE_ENERGY_TRIGGER = BOARD_TEMPLATE("ui/magiccharge/effect_energy_trigger");
inline constexpr Path PARTICLE_ENERGY_TRAIL = BOARD_TEMPLATE("ui/magiccharge/effect_energy_trail");
inline constexpr Path PARTICLE_ENERGY_GLOW = BOARD_TEMPLATE("ui/magiccharge/effect_energy_glow");

// The parts of a page.
inline constexpr Path GRID_BACKGROUND = BOARD_TEMPLATE("map/background/grid");
// From here on the names are complete template files again, extension included.
inline constexpr Path GRID_ROAD = BOARD_TEMPLATE("map/road");
inline constexpr Path GRID_PORTALIN = BOARD_TEMPLATE("map/portal/portalin");
inline constexpr Path GRID_PORTALOUT = BOARD_TEMPLATE("map/portal/portalout");
inline constexpr Path GRID_EXIT = BOARD_TEMPLATE("map/exit");
inline constexpr Path GRASS_SHOW = BOARD_TEMPLATE("items/grass/grassshow");
// Not the same file as PARTICLE_VIRUS_SHOW, which names effect_virusshow in the same folder.
inline constexpr Path VIRUS_SHOW = BOARD_TEMPLATE("items/virus/virusshow");
inline constexpr Path UNDER_VIRUS_SHOW = BOARD_TEMPLATE("items/undervirus/undervirusshow");
inline constexpr Path LEVEL_BACKGROUND = BOARD_TEMPLATE("map/background/background");

// The HUD and the helpers of the play driver.
inline constexpr Path UI_ROOT = BOARD_TEMPLATE("ui/eliminateui/eliminatecanvas");
inline constexpr Path UI_OVERLAY = BOARD_TEMPLATE("ui/eliminateui/eliminatecovercanvas");
inline constexpr Path UI_GAMING = BOARD_TEMPLATE("ui/eliminateui/gaming");
// The function templates share a folder but have no constant for it, so each line spells it out.
inline constexpr Path FUNCTION_MOVER = BOARD_TEMPLATE("function/mover");
inline constexpr Path FUNCTION_TUTORAL = BOARD_TEMPLATE("function/tutoral");
inline constexpr Path FUNCTION_SOUND = BOARD_TEMPLATE("function/sound");
inline constexpr Path FUNCTION_LOCALIZATION = BOARD_TEMPLATE("function/localization");
inline constexpr Path FUNCTION_POP = BOARD_TEMPLATE("function/pop");
inline constexpr Path ANIMATION_MISSION_COMPLETED = BOARD_TEMPLATE("ui/missioncompleted/anim_missioncompleted");
inline constexpr Path ANIMATION_RUSH_GIFT_BOX = BOARD_TEMPLATE("ui/rushgiftbox/anim_rushgiftbox");

// Bare keys, which the asset layer finds through its names list.
inline constexpr Path ITEM_LOTUSLEAF = "e_lotus";
// A bare key must not be joined to ASSET_ROOT or given an extension; it is a name to look up, not
// a location.
inline constexpr Path TRIPPLE_FLY_MISSLE = "e_mis3_fly";
inline constexpr Path PARTICLE_BOMB = "ef_bomb";
// Adding a digit to this key does not give one of the numbered effects, whose files are called
// effect_horizon1 to effect_horizon6.
inline constexpr Path PARTICLE_HORIZON = "ef_horizon";
inline constexpr Path PARTICLE_MISSLE = "ef_missle";
inline constexpr Path PARTICLE_COINS_TRAIL = "e_coins_trail";
inline constexpr Path PARTICLE_COLLECT_GLOW = "effect_collect_glow";
inline constexpr Path INTERACTION_TO_PROP_LINE = "ef_inter";
inline constexpr Path PROP_TO_BONUS = "ef_bonus";
inline constexpr Path GRID_WIND = "e_wind";
inline constexpr Path TRAIN_PATH = "e_tpath";
// A key like those above, although its name has no short prefix such as "e_" or "ef_".
inline constexpr Path COLLECTION_ITEM = "mothers_day_item";

#undef BOARD_TEMPLATE
#undef BOARD_ASSET

} // namespace EliminateModule::EliminateConst
