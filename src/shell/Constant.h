// Enumerations and ids that several features of the meta game share.
#pragma once

namespace Tessel::Framework::MatchGame {

// How a level is entered, which also decides what the level-start panel's buttons do.
enum class GameLoadingType { MainMenu, Game, SpecialGame, RetryGame, RetryGameFail, Activity };

// Where the lives window was opened from.
enum class LifeWindowOpenChannel { None, MainMenu, LevelStart, RetryGame };

// The record ids under which the promotions are tracked.
namespace Constant::ActivityId {
inline constexpr const char* Lottery = "1";
inline constexpr const char* DailyBonus = "2";
inline constexpr const char* VideoTask = "3";
inline constexpr const char* StarBox = "4";
inline constexpr const char* FreeCoinAfterCloseShop = "5";
inline constexpr const char* OnSale = "6";
inline constexpr const char* Life = "7";
inline constexpr const char* RushLevel = "8";
inline constexpr const char* LevelGift = "9";
} // namespace Constant::ActivityId

} // namespace Tessel::Framework::MatchGame
