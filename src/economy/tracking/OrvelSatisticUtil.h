#pragma once

#include "economy/tracking/TrackMap.h"

// The in-level statistics: one report for each start, end, retry and booster, headed by what the player owns.
namespace Tessel::Framework::MatchGame::OrvelSatisticUtil {

void ReportLevelStart(std::string_view prePropsName);
void ReportLevelSuccess(int move_used, int move_left, int coin_add);
void ReportLevelFail(int move_used);
void ReportLevelRetry(int move_used, std::string_view prePropsName);
void ReportPauseExit(int move_used);
void ReportUIPropUsed(std::string_view propName, int move_used, int move_left);
void ReportCoinUsed(std::string_view propName, int coinCount);
void ReportChestOpen(std::string_view chestType, std::string_view chestID);

TrackMap BaseProperties(std::string_view eventName);
// "life,3;hammer,2;cross,0;bomb,1;line,0;same,4;day,1;"
std::string BaseStatus();
long long LevelSecondsUsed();

} // namespace Tessel::Framework::MatchGame::OrvelSatisticUtil
