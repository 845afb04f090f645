// The typed store of all player state, with the daily reset and the player statistics that are counted in it. A key
// that was never written, or whose value is damaged, reads as the zero of its kind.
#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Preferences.h"

#include <optional>
#include <string>

namespace Tessel::Framework::MatchGame {

struct ResChangedData;

// Special pieces made by matches, by kind.
struct SyntheticCounts {
    int missiles = 0;
    int horizontals = 0;
    int verticals = 0;
    int bombs = 0;
    int exchanges = 0;

    int Weighted() const { return missiles + horizontals + verticals + 2 * (bombs + exchanges); }
};

class PlayerPrefService {
public:
    static constexpr const char* StoreName = "mww@7";

    PlayerPrefService();

    // Runs the daily reset, once per launch.
    void Init();
    void DailyReset();

    bool GetBool(std::string_view key) const { return userPrefs.Get<bool>(key); }
    void SetBool(std::string_view key, bool value) { userPrefs.Set(key, value); }
    int GetInt(std::string_view key) const { return userPrefs.Get<int>(key); }
    void SetInt(std::string_view key, int value) { userPrefs.Set(key, value); }
    int AddInt(std::string_view key, int increment); // gives the new value
    std::int64_t GetLong(std::string_view key, std::int64_t otherwise = 0) const {
        return userPrefs.Get(key, otherwise);
    }
    void SetLong(std::string_view key, std::int64_t value) { userPrefs.Set(key, value); }
    float GetFloat(std::string_view key) const { return userPrefs.Get<float>(key); }
    void SetFloat(std::string_view key, float value) { userPrefs.Set(key, double{value}); }
    std::string GetString(std::string_view key) const { return userPrefs.Get<std::string>(key); }
    // An engine::DateTime, or a record with `void Describe(engine::Fields&)` and `engine::Json ToJson() const`.
    template <class T>
    T GetObject(std::string_view key) const {
        return userPrefs.Get<T>(key);
    }
    template <class T>
    void SetObject(std::string_view key, const T& value) {
        userPrefs.Set(key, value);
    }
    engine::Preferences& UserPrefs() { return userPrefs; }
    // Whether a step that is done once, such as a first-launch grant, was done. A mark that can't be read was still
    // written, and doing the step again would grant or reset over what is readable.
    bool IsMarked(std::string_view key) const { return GetBool(key) || userPrefs.IsDamaged<bool>(key); }

    // The highest level that is unlocked.
    int GetPlayerLevel() const { return GetInt("PlayerLevel"); }
    void SetPlayerLevel(int level);
    engine::Event<int>& PlayerLevelChanged() { return playerLevelChanged; }

    // Levels. The two "times" setters count one more entry or win, and report it.
    static std::string GetWintimesParamString(int level) { return LevelKey(level, "WinTimes"); }
    int GetLevelWinTimes(int level) const { return GetInt(GetWintimesParamString(level)); }
    void SetLevelWinTimes(int level);
    int GetLevelEnterTimes(int level) const { return GetInt(LevelKey(level, "EnterTimes")); }
    void SetLevelEnterTimes(int level);
    void ComputeLevelFailTimes(int level, int times) { AddInt(LevelKey(level, "FailTimes"), times); }
    // One score stands for all levels.
    int GetLevelBestScore(int /*level*/) const { return GetInt("LevelBestScore"); }
    void SetLevelScore(int /*level*/, int score) { SetInt("LevelBestScore", score); }

    // Launches
    int GetLoginTimes() const { return GetInt("Player_LoginTimes"); }
    void ComputeLoginTimes(int times) { AddInt("Player_LoginTimes", times); }
    int GetLoginTimesToday() const { return GetInt("Player_LoginTimesToday"); }
    void ComputeLoginTimesToday();
    engine::DateTime GetLastLoginTime() const { return GetObject<engine::DateTime>("LastLoginTime"); }
    void ResetContinueLoginTimes() { SetInt("ContinueLoginDayTimes", 1); }
    void ComputeContinueLoginTimes(int times) { AddInt("ContinueLoginDayTimes", times); }
    std::int64_t GetFirstLaunchDateTimeTicks() const { return GetLong("FirstLaunchDateTimeTicks"); }
    void SetFirstLaunchDateTimeTicks(std::int64_t ticks) { SetLong("FirstLaunchDateTimeTicks", ticks); }

    // The rush run
    int GetContinueRushCount() const { return GetInt("ContinueRushCount"); }
    void SetContinueRushCount(int count) { SetInt("ContinueRushCount", count); }
    std::int64_t GetRushStartTimeTicks() const { return GetLong("RushStartTimeTicks"); }
    void SetRushStartTimeTicks(std::int64_t ticks) { SetLong("RushStartTimeTicks", ticks); }
    void SetRushStartTimeTicks(engine::DateTime time) { SetRushStartTimeTicks(time.Ticks()); }

    // Purchases, revives, videos and lives
    void ComputePlayerPayTimes(int type, int times);
    int GetPlayerPayTimesForGiftType(int type) const { return GetInt(PayTimesKey(type)); }
    void SetPlayerPayTimesForGiftType(int type, int times) { SetInt(PayTimesKey(type), times); }
    void ComputePlayerReviveByCoinTimes(int times);
    void ComputePlayerWatchVideoTimes(int times) { AddInt("Player_WatchVideoTimes", times); }
    // A negative value is hours of unlimited lives; any other, a number of lives.
    void UpdatePlayerLife(float value, const ResChangedData& context);

    // Special pieces of won levels
    void SaveSyntheticCount();
    SyntheticCounts GetSyntheticCounts() const;
    int GetSyntheticCount() const { return GetSyntheticCounts().Weighted(); }
    void ResetSyntheticCount();
    int GetSyntheticCurrent() const { return GetInt("syntheticCurrent"); }
    void ResetSyntheticCurrent() { SetInt("syntheticCurrent", 0); }

private:
    static std::string LevelKey(int level, std::string_view what);
    static std::string PayTimesKey(int type);
    bool IsEarlyLevelOfFirstLogin(int level) const;
    std::optional<engine::DateTime> LastDailyReset() const;

    engine::Event<int> playerLevelChanged;
    engine::Preferences userPrefs;
    bool isInit = false;
};

} // namespace Tessel::Framework::MatchGame
