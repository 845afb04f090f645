/*
 * Turns game milestones into named counter events and keeps the daily activity marks. Event names
 * are built from a level or a count, or picked from fixed lists, and all go out through
 * TrackEvent. Its second argument decides whether a name missing from the tracking table is still
 * sent: fixed and first-five events are forced, the per-level ones are not. The daily marks send
 * nothing and live in the player's preferences.
 */
#include "economy/sdk/SDKService.h"
#include "engine/core/Format.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"

#include <array>

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

// Sets a mark that the preference service clears every new day. True when it was not set yet.
bool MarkToday(const std::string& key) {
    // The mark is written in the same call that finds it missing, so a second call on the same day
    // returns false.
    PlayerPrefService& prefs = GameStart::Instance().PlayerPrefService();
    if (prefs.GetBool(key))
        return false;
    prefs.SetBool(key, true);
    return true;
}

} // namespace

// Numbers outside 1 to 5 are dropped silently. With "f_lv{0}_start_lv", 3 sends "f_lv3_start_lv"
// and 6 sends nothing.
void SDKService::TrackFirstFive(std::string_view pattern, int number) {
    if (number >= 1 && number <= 5)
        TrackEvent(FormatText(pattern, number), true);
}

// The second payment sends "2_all_iap_pay" and "1_allx2ts_iap_pay"; from the sixth on, just the
// first of these is sent.
void SDKService::TrackPlayerPay(int times) {
    TrackEvent("2_all_iap_pay", true);
    TrackFirstFive("1_allx{0}ts_iap_pay", times);
}

void SDKService::TrackReviveByCoin(int times) {
    TrackEvent("2_coinsrevive_success", true);
    TrackFirstFive("1_revivex{0}_video_ad_click", times);
}

void SDKService::TrackPlayerEnterLevelOnce(int levelId) {
    // Not forced, so a level is reported only if its name has a row in the tracking table.
    TrackEvent(Format("1_lv{}_start_lv", levelId), false);
}

void SDKService::TrackPalyerEnterLevelRepeat(int levelId) {
    TrackEvent(Format("2_lv{}_start_lv", levelId), false);
}

// Entering level 12 asks for both "1_lv12_start_lv" and "2_lv12_start_lv", and each is looked up
// separately.
void SDKService::TrackPlayerEnterLevel(int levelId) {
    TrackPlayerEnterLevelOnce(levelId);
    TrackPalyerEnterLevelRepeat(levelId);
}

void SDKService::TrackPlayerFinishLevelOnce(int levelId) {
    TrackEvent(Format("1_lv{}_pass_lv", levelId), false);
}

void SDKService::TrackPlayerFinishLevelRepeat(int levelId) {
    TrackEvent(Format("2_lv{}_pass_lv", levelId), false);
}

void SDKService::TrackPlayerFinishLevel(int levelId) {
    TrackPlayerFinishLevelOnce(levelId);
    TrackPlayerFinishLevelRepeat(levelId);
}

void SDKService::TrackPlayerEnterLevelWhenFirstLogin(int levelId) {
    TrackFirstFive("f_lv{0}_start_lv", levelId);
}

void SDKService::TrackPlayerFinishLevelWhenFirstLogin(int levelId) {
    TrackFirstFive("f_lv{0}_pass_lv", levelId);
}

// Only these two tools have an event; other item types pass without one.
void SDKService::TrackBuiltInToolBuy(KnapItemType toolType) {
    if (toolType == KnapItemType::InCross)
        TrackEvent("2_crossgame_item_iap_pay", true);
    else if (toolType == KnapItemType::InHammer)
        TrackEvent("2_hammergame_item_iap_pay", true);
}

void SDKService::TrackCoinPackageBuy(int id) {
    constexpr std::array events{
        "2_150_coin_iap_pay_099",     "2_500_coin_iap_pay_499",     "2_1000_coin_iap_pay_999",
        "2_2000_coin_iap_pay_1999",   "2_4000_coin_iap_pay_4999",   "2_8000_coin_iap_pay_9999",
        "2_150_coingift_iap_pay_199", "2_500_coingift_iap_pay_699", "2_1200_coingift_iap_pay_1299"};
    // Ids start at 1, so 7 picks index 6, "2_150_coingift_iap_pay_199". An id of 0 or above 9
    // sends nothing.
    if (id >= 1 && id <= std::ssize(events))
        TrackEvent(events[id - 1], true);
}

void SDKService::TrackPlayerActive() {
    PlayerPrefService& prefs = GameStart::Instance().PlayerPrefService();
    // The mark guards the counter: however often this runs in a day, the accumulated days rise by
    // one.
    if (MarkToday("ActiveUser_DailyMarked"))
        prefs.SetInt("Player_AccumulatedLoginDays", prefs.GetInt("Player_AccumulatedLoginDays") + 1);
}

// Marks the day only for a player who has paid at least once. The result of MarkToday is not
// needed, as no count hangs on it.
void SDKService::TrackPayPlayerActive() {
    if (GameStart::Instance().PlayerPrefService().GetInt("Player_PayTimes") > 0)
        MarkToday("PayUser_DailyMarked");
}

void SDKService::TrackVideoPlayerActive() {
    if (GameStart::Instance().PlayerPrefService().GetInt("Player_WatchVideoTimes") > 0)
        MarkToday("VideoUser_DailyMarked");
}

} // namespace Tessel::Framework::MatchGame
