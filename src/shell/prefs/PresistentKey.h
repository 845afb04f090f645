// The save keys of persistent values. A prefix is followed directly by an id or a number.
#pragma once

#include <string>

namespace Tessel::Framework::MatchGame::PresistentKey {

inline const std::string PlayerVipLevel = "PlayerVipLevel";
inline const std::string PlayerPayTimes = "Player_PayTimes";
inline const std::string OnSaleCloseDateKey = "[ONSALESERVICE][ON_SALE_CLOSE_DATE]";
inline const std::string AllVideoWatchTimesByIDOnCompleted = "AllVideoWatchTimesByIDOnCompleted";
inline const std::string WatchLotteryFreeSpinVideoTimesPerDay = "WatchVideoTimesPerDay";
inline const std::string LastDateWatchLotteryFreeSpinVideo = "LastDateWatchLotteryFreeSpinVideo";

// Prefixes
inline const std::string PlayerPayTimesForGiftType = "PlayerPayTimesForGiftType";
inline const std::string StoreItemBuyTimesForIDKey = "[ONSALESERVICE][OnSalePackageBuyTimesForID]";
inline const std::string VideoWatchTimesByIDOnCompleted = "VideoWatchTimesByIDOnCompleted";
inline const std::string VideoWatchLastDateByID = "VideoWatchLastDateByID";

} // namespace Tessel::Framework::MatchGame::PresistentKey
