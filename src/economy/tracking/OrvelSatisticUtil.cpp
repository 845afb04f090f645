/*
 * Composes the level events and reports them. Each event starts from BaseProperties, which adds
 * the level, the coins left and a status string to the event's name, and the report functions
 * append what is particular to them. ReportLevelStart stores the start time from which the later
 * events of the level work out the time used, so it has to be called first.
 */
#include "economy/tracking/OrvelSatisticUtil.h"

#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/tracking/OrvelStatistic.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/time/TimeUtil.h"

using namespace engine;

namespace Tessel::Framework::MatchGame::OrvelSatisticUtil {

using OrvelStatistic::ReportEvent;

namespace {

constexpr const char* LevelStartTimeKey = "current_level_start_time";

// 1 on the day of the first report.
int DayNumber() {
    PlayerPrefService& prefs = GameStart::Instance().PlayerPrefService();
    // The first call stores the moment from which days are counted, so even building a status
    // string can write to the preferences.
    if (!prefs.GetBool("user_play_day")) {
        prefs.SetBool("user_play_day", true);
        prefs.SetObject("user_first_day", Clock::Now());
    }
    return (Clock::Now() - prefs.GetObject<DateTime>("user_first_day")).Days() + 1;
}

// The common part of failing, retrying and leaving a level: the moves and the time used.
TrackMap LevelEnd(std::string_view eventName, int move_used) {
    return BaseProperties(eventName).Add("u_move_used", move_used).Add("u_time_used", LevelSecondsUsed());
}

} // namespace

TrackMap BaseProperties(std::string_view eventName) {
    const GameStart& game = GameStart::Instance();
    TrackMap map;
    map.Add("u_event", eventName).Add("u_level", game.PlayingLevel());
    map.Add("u_coin_left", game.KnapsackService().GetItemCount(KnapItemType::Coin)).Add("u_props_status", BaseStatus());
    return map;
}

// Packs lives, boosters and day into one text of name,value; pairs, such as
// life,5;hammer,2;cross,0;bomb,1;line,0;same,3;day,1; for a player on the first day.
std::string BaseStatus() {
    // Reported in place of the real number while lives are infinite, so a 9 in the status does not
    // tell how many lives are held.
    constexpr int infiniteLives = 9;
    // The order here is the order in the status text.
    constexpr std::pair<const char*, KnapItemType> boosters[] = {
        {"hammer", KnapItemType::InHammer}, {"cross", KnapItemType::InCross}, {"bomb", KnapItemType::PreBomb},
        {"line", KnapItemType::PreHor},     {"same", KnapItemType::PreSame},
    };
    const GameStart& game = GameStart::Instance();
    const PlayerLifeService& lives = game.PlayerLifeService();
    std::string status = Format("life,{};", lives.Inifite() ? infiniteLives : lives.Life());
    for (const auto& [name, kind] : boosters)
        status += Format("{},{};", name, game.KnapsackService().GetItemCount(kind));
    return status + Format("day,{};", DayNumber());
}

// Measures from the start time in the preferences up to now, so the value keeps growing with each
// call until ReportLevelStart stores a new start.
long long LevelSecondsUsed() {
    return TimeUtil::ComputeDeltaTime(Clock::Now(),
                                      GameStart::Instance().PlayerPrefService().GetObject<DateTime>(LevelStartTimeKey));
}

void ReportLevelStart(std::string_view prePropsName) {
    // Replaces the start time of the previous level or attempt.
    GameStart::Instance().PlayerPrefService().SetObject(LevelStartTimeKey, Clock::Now());
    ReportEvent(BaseProperties("level_start").Add("u_props_name", prePropsName));
}

// Builds its own list rather than using LevelEnd, with the moves left and the coins added placed
// between the moves and the time used.
void ReportLevelSuccess(int move_used, int move_left, int coin_add) {
    ReportEvent(BaseProperties("level_succ")
                    .Add("u_move_used", move_used)
                    .Add("u_move_left", move_left)
                    .Add("u_coin_added", coin_add)
                    .Add("u_time_used", LevelSecondsUsed()));
}

void ReportLevelFail(int move_used) {
    ReportEvent(LevelEnd("level_fail", move_used));
}

// Reports the attempt that is being given up, so it has to run before ReportLevelStart resets the
// start time for the next one.
void ReportLevelRetry(int move_used, std::string_view prePropsName) {
    ReportEvent(LevelEnd("level_retry", move_used).Add("u_props_name", prePropsName));
}

void ReportPauseExit(int move_used) {
    ReportEvent(LevelEnd("level_exit", move_used));
}

void ReportUIPropUsed(std::string_view propName, int move_used, int move_left) {
    ReportEvent(BaseProperties("level_use_magic")
                    .Add("u_move_used", move_used)
                    .Add("u_move_left", move_left)
                    .Add("u_props_name", propName));
}

// Carries no move counts, unlike the report of a used prop. The coins left come from
// BaseProperties and are those held at the time of the call, so whether they include this spending
// depends on the caller's order.
void ReportCoinUsed(std::string_view propName, int coinCount) {
    ReportEvent(BaseProperties("level_use_coin").Add("u_coin_used", coinCount).Add("u_props_name", propName));
}

void ReportChestOpen(std::string_view chestType, std::string_view chestID) {
    ReportEvent(BaseProperties("on_pause").Add("u_activity", chestType).Add("u_props_name", chestID));
}

} // namespace Tessel::Framework::MatchGame::OrvelSatisticUtil
