/*
 * Counts launches, levels, payments, revives and special pieces in the preferences, and reports
 * many of them to the SDK service. Most counters go through AddInt, which reads, adds and writes
 * back. Several methods compare a stored time with the clock before they replace it, so the order
 * of reading and writing matters.
 */
#include "shell/prefs/PlayerPrefService.h"

#include "board/play/Eliminate.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/GameSettings.h"
#include "shell/GameStart.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

// These are the names under which counts are saved; with another spelling the saved counts would
// no longer be found.
constexpr std::pair<const char*, int SyntheticCounts::*> SyntheticKeys[] = {
    {"syntheticMissle", &SyntheticCounts::missiles},    {"syntheticHorizon", &SyntheticCounts::horizontals},
    {"syntheticVertical", &SyntheticCounts::verticals}, {"syntheticBomb", &SyntheticCounts::bombs},
    {"syntheticExchange", &SyntheticCounts::exchanges},
};

SDKService& Sdk() {
    return GameStart::Instance().SDKService();
}

} // namespace

PlayerPrefService::PlayerPrefService()
    : userPrefs(StoreName, Global<GameSettings>().StoreKey, Global<GameSettings>().StoreIV) {
    Global<KeyValueStore>().NameValue(userPrefs.FullKey("PlayerLevel"), "your level on the map");
}

void PlayerPrefService::Init() {
    // The flag is set before the reset runs, and a second call does nothing.
    if (!std::exchange(isInit, true))
        DailyReset();
}

// The first launch turns on music and sound and starts the login streak at 1. On a later day the
// daily counts and marks are cleared; a streak of 4 becomes 5 if CheckTheNextDay holds, else 1. On
// the same day only the time is renewed.
void PlayerPrefService::DailyReset() {
    const DateTime now = Clock::Now();
    if (!IsMarked("FirstLoginMarked")) {
        for (const char* key : {"Music", "Audio", "FirstLoginMarked"})
            SetBool(key, true);
        ResetContinueLoginTimes();
    } else if (const auto previous = LastDailyReset(); previous && !TimeUtil::CheckTheSameDay(*previous, now)) {
        for (const char* key : {"LifeVideo_DailyNum", "ReviveVideo_DailyNum"})
            SetInt(key, 0);
        for (const char* key : {"VideoUser_DailyMarked", "ActiveUser_DailyMarked", "PayUser_DailyMarked"})
            SetBool(key, false);
        if (TimeUtil::CheckTheNextDay(*previous, now))
            ComputeContinueLoginTimes(1);
        else
            ResetContinueLoginTimes();
    }
    // Written last, because the comparison above needs the previous time.
    SetObject("Player_LoginTime", now);
}

// A time that can't be read is taken from the last launch, which is dated just after its reset. Without either, the day
// is kept as it was: a new one would reset the streak and the day's counts over what is readable.
std::optional<DateTime> PlayerPrefService::LastDailyReset() const {
    if (!userPrefs.IsDamaged<DateTime>("Player_LoginTime"))
        return GetObject<DateTime>("Player_LoginTime");
    if (userPrefs.ContainsKey("LastLoginTime") && !userPrefs.IsDamaged<DateTime>("LastLoginTime"))
        return GetLastLoginTime();
    return std::nullopt;
}

int PlayerPrefService::AddInt(std::string_view key, int increment) {
    const int sum = GetInt(key) + increment;
    SetInt(key, sum);
    return sum;
}

void PlayerPrefService::SetPlayerLevel(int level) {
    SetInt("PlayerLevel", level);
    // Raised after the write, so a listener that reads the level gets the new one.
    playerLevelChanged.Raise(level);
}

std::string PlayerPrefService::LevelKey(int level, std::string_view what) {
    // Level 12 and "EnterTimes" give "Level12_EnterTimes". Saved counts are found by this form.
    return Format("Level{}_{}", level, what);
}

std::string PlayerPrefService::PayTimesKey(int type) {
    return Format("[Player_PayTimes_For_ItemType][{}]", type);
}

bool PlayerPrefService::IsEarlyLevelOfFirstLogin(int level) const {
    // At most 1, so it holds in the first launch whether or not that launch has been counted yet.
    return level <= 5 && GetLoginTimes() <= 1;
}

void PlayerPrefService::SetLevelEnterTimes(int level) {
    Sdk().StartLevel(level);
    const int entries = AddInt(LevelKey(level, "EnterTimes"), 1);
    Sdk().TrackPlayerEnterLevelOnce(level);
    Sdk().TrackPalyerEnterLevelRepeat(level);
    // The count already includes this entry, so 1 means the first.
    if (entries == 1 && IsEarlyLevelOfFirstLogin(level))
        Sdk().TrackPlayerEnterLevelWhenFirstLogin(level);
}

void PlayerPrefService::SetLevelWinTimes(int level) {
    const int wins = AddInt(GetWintimesParamString(level), 1);
    Sdk().TrackPlayerFinishLevelOnce(level);
    Sdk().TrackPlayerFinishLevelRepeat(level);
    if (wins == 1 && IsEarlyLevelOfFirstLogin(level))
        Sdk().TrackPlayerFinishLevelWhenFirstLogin(level);
}

void PlayerPrefService::ComputeLoginTimesToday() {
    // Must run before LastLoginTime is renewed for this launch. A last login before today's
    // midnight restarts the count, so this launch becomes number 1.
    const int earlier = GetLastLoginTime() < Clock::Now().Date() ? 0 : GetLoginTimesToday();
    SetInt("Player_LoginTimesToday", earlier + 1);
}

void PlayerPrefService::ComputePlayerPayTimes(int type, int times) {
    const int total = AddInt("Player_PayTimes", times);
    if (total > 0)
        SetBool("VIP", true);
    AddInt(PayTimesKey(type), 1);
    Sdk().TrackPlayerPay(total);
}

void PlayerPrefService::ComputePlayerReviveByCoinTimes(int times) {
    const DateTime now = Clock::Now();
    // The stored count belongs to the day of the last revive. With 2 earlier today, one more gives
    // 3; on another day it gives 1. The total is what gets stored and reported.
    if (TimeUtil::CheckTheSameDay(GetObject<DateTime>("Last_ReviveTime_Coin"), now))
        times += GetInt("Player_ReviveTimesByCoin");
    SetInt("Player_ReviveTimesByCoin", times);
    SetObject("Last_ReviveTime_Coin", now);
    Sdk().TrackReviveByCoin(times);
}

void PlayerPrefService::UpdatePlayerLife(float value, const ResChangedData& context) {
    PlayerLifeService& lives = GameStart::Instance().PlayerLifeService();
    // Hours become whole seconds: -0.5 gives 1800. A number of lives loses its fraction, so 2.9
    // adds 2.
    if (value < 0)
        lives.ChangeLifeToInifiteState(static_cast<int>(std::lround(-value * 3600)));
    else
        lives.ChangeLifeNum(static_cast<int>(value), context);
}

void PlayerPrefService::SaveSyntheticCount() {
    SyntheticCounts made;
    Eliminate::instance().GetSyntheticInfo(made.missiles, made.horizontals, made.verticals, made.bombs, made.exchanges);
    for (const auto& [key, count] : SyntheticKeys)
        AddInt(key, made.*count);
    // The keys above add up over levels, while this one is overwritten with the latest level
    // alone. Two missiles, one horizontal and one bomb give 2 + 1 + 2 = 5.
    SetInt("syntheticCurrent", made.Weighted());
}

SyntheticCounts PlayerPrefService::GetSyntheticCounts() const {
    SyntheticCounts totals;
    for (const auto& [key, count] : SyntheticKeys)
        totals.*count = GetInt(key);
    return totals;
}

// Clears the running totals but leaves "syntheticCurrent", which has its own reset.
void PlayerPrefService::ResetSyntheticCount() {
    for (const auto& entry : SyntheticKeys)
        SetInt(entry.first, 0);
}

} // namespace Tessel::Framework::MatchGame
