/*
 * Builds the analytics events and hands them to the service as JSON. Each Track function passes
 * Send, directly or through a helper, a lambda that fills a fresh Parameters with pages, level
 * fields and records. The level's fields come by two routes: Level reads the level record and, if
 * asked, the last result, while Result reads the statistics it is given. A missing row or record
 * surfaces as an exception inside Send, which logs it, so that the caller carries on without the
 * event.
 */
#include "economy/tracking/SDKServiceExtension.h"

#include "board/model/level/EliminateLevelData.h"
#include "board/play/results/EliminateStatisticsData.h"
#include "economy/progress/LevelData.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/GameStart.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace Tessel::Framework::MatchGame::SDKServiceExtension {

using EliminateModule::TargetCollectInfo;

namespace {

// Turns a null pointer into an exception that Send catches; "what" ends up in the log as the
// reason.
template <class Record>
const Record& Need(const Record* record, std::string_view what) {
    if (!record)
        throw Error("there is no {}", what);
    return *record;
}

// "Match1:30;Match2:8"
template <class Target, class Kind, class Count>
std::string TargetText(const std::vector<Target>& targets, Kind kind, Count count) {
    // std::invoke lets kind and count be pointers to members or lambdas alike, so level targets
    // and collected targets share this one loop.
    std::vector<std::string> parts;
    for (const Target& target : targets)
        parts.push_back(Format("{}:{}", EnumName(std::invoke(kind, target)), std::invoke(count, target)));
    return parts.empty() ? "none" : Join(parts, ";");
}

std::string TargetText(const EliminateModule::EliminateLevelData& level) {
    using EliminateModule::EliminateTargetData;
    return TargetText(level.targets, &EliminateTargetData::targetType, &EliminateTargetData::Count);
}

// Count is subtracted as the part still to collect: a TotalCount of 30 with a Count of 8 is
// written as 22.
std::string CollectedText(const Statistics& result) {
    return TargetText(result.TargetCollectInfos, &TargetCollectInfo::ItemType,
                      [](const TargetCollectInfo& target) { return target.TotalCount - target.Count; });
}

// The parameters of one event, with the groups of keys that many events share.
class Parameters : public TrackMap {
public:
    // Adds both pages even when they are empty; TrackEvents does its own adding because it leaves
    // empty ones out.
    Parameters& Pages(Page eventPage, Page goToPage) {
        Add("event_page", eventPage).Add("event_gotopage", goToPage);
        return *this;
    }

    Parameters& Record(const ITrackData* record) {
        if (record)
            record->FillData(*this);
        return *this;
    }

    // A null record is reported as "avoid_ad" rather than passed over; the Record call then adds
    // nothing. With a record, the ad keys are left to its own FillData.
    Parameters& AdOrAvoided(const OrvelAdData* adData) {
        if (!adData)
            Add("ads_status", "avoid_ad");
        return Record(adData);
    }

    // Needs a row in the level map for the id. Without one it throws, which costs the whole event
    // and not just this key.
    void Model(int levelId) { Add("model", Need(game.LevelMapData().GetItem(levelId), "level row").Type); }

    // What the level asks for and, when wanted, how far the board has got.
    Parameters& Level(int levelId, bool needTargetDone) {
        // A negative id stands for "no level" and adds nothing. An id of 0 is not caught here, so
        // callers that mean "none" by it have to turn it into -1 first.
        if (levelId < 0)
            return *this;
        Add("level_id", levelId);
        Model(levelId);
        // The local shared pointer keeps the record alive while its moves and targets are read.
        const auto level = LevelRecord(levelId);
        Add("level_move", level->countDown).Add("level_target", TargetText(*level));
        // The last result is fetched only on request, so an event that does not ask for progress
        // can go out when there is no result record.
        if (needTargetDone) {
            const auto result = LastResult();
            Add("level_move_used", result->LevelMovesUsed).Add("level_done", CollectedText(*result));
        }
        return *this;
    }

    // Takes moves and targets from the statistics handed in, not from the level record as Level
    // does. Null statistics are an error only for an id of 0 or more; with a negative id they are
    // not looked at, which the shop events rely on.
    Parameters& Result(int levelId, const Statistics* statistics) {
        if (levelId < 0)
            return *this;
        const Statistics& result = Need(statistics, "result record");
        Add("level_id", levelId);
        Model(levelId);
        Add("level_move", result.LevelMoves).Add("level_move_used", result.LevelMovesUsed);
        Add("level_target",
            TargetText(result.TargetCollectInfos, &TargetCollectInfo::ItemType, &TargetCollectInfo::TotalCount));
        Add("level_done", CollectedText(result));
        return *this;
    }

    // LastResult returns a temporary shared pointer that lives until the full expression ends, so
    // the raw pointer stays valid while Result reads it.
    Parameters& ResultIfPlaying() { return game.IsPlaying() ? Result(game.PlayingLevel(), LastResult().get()) : *this; }

    Parameters& ResChange(const ResChangedData& context) {
        Add("event_page", context.EventPage);
        if (!context.GoToEventPage.empty())
            Add("event_gotopage", context.GoToEventPage);
        // The level's fields go in first. During play FillData then finds "model" already there
        // and leaves out the context's own; outside play the context's model is used.
        context.FillData(ResultIfPlaying());
        return *this;
    }

    // Checks the pointer before returning it, so callers can dereference the result without a test
    // of their own.
    std::shared_ptr<const EliminateModule::EliminateLevelData> LevelRecord(int levelId) const {
        auto level = game.GetEliminateLevelData(levelId);
        Need(level.get(), "level record");
        return level;
    }

    std::shared_ptr<const Statistics> LastResult() const {
        auto result = game.LastEliminateStatisticsData();
        Need(result.get(), "result record");
        return result;
    }

    // Public because the lambdas given to Send ask it for the playing level and the revive count.
    const GameStart& game = GameStart::Instance();
};

// Runs fill before it returns and does not keep it, which is why the lambdas may capture their
// caller's arguments by reference. Track is called only after fill has finished, so an exception
// halfway sends no partial event.
void Send(SDKService& sdk, std::string_view key, const std::function<void(Parameters&)>& fill) {
    try {
        Parameters parameters;
        fill(parameters);
        sdk.Track(std::string(key), parameters.ToJson());
    } catch (const std::exception& error) {
        // For these keys the log line carries the key alone; for the others it also carries the
        // exception's text.
        constexpr std::string_view terse[] = {"launch", "loadsuccess", "rate", "levelenter", "userexit"};
        if (std::ranges::count(terse, key) > 0)
            Log::Error("打点异常，{}", key);
        else
            Log::Error("【{}】打点异常，{}", key, error.what());
    }
}

// For the outcome "failed" the target page is "level_failed" and the result is "failed", or
// "revive_failed" once ReviveTimes is above 0.
void SendLevelResult(SDKService& sdk, const std::string& outcome, int levelId, const Statistics* statistics) {
    Send(sdk, "levelresult", [&](Parameters& p) {
        p.Pages("level", "level_" + outcome)
            .Add("level_result", p.game.ReviveTimes() > 0 ? "revive_" + outcome : outcome);
        p.Result(levelId, statistics);
    });
}

// Shared by the enter and result events of an activity. An id of 0 or below becomes -1, so that
// Level skips it, and isPlaying decides whether progress from the last result is added.
void SendActivity(SDKService& sdk, std::string_view key, Page eventPage, Page goToPage,
                  const ActivityTrackInfo* activity, int levelId, bool isPlaying) {
    Send(sdk, key, [&](Parameters& p) {
        p.Pages(eventPage, goToPage).Level(levelId > 0 ? levelId : -1, isPlaying).Record(activity);
    });
}

} // namespace

void TrackLaunch(SDKService& sdk, Page goToPage) {
    Send(sdk, "launch", [&](Parameters& p) { p.Add("event_gotopage", goToPage); });
}

void TrackLoadingSuccess(SDKService& sdk, Page eventPage, Page goToPage, int levelId) {
    // Level would look up an id of 0 and might lose the event over a missing record; as -1 it is
    // skipped and the pages still go out.
    Send(sdk, "loadsuccess",
         [&](Parameters& p) { p.Pages(eventPage, goToPage).Level(levelId > 0 ? levelId : -1, false); });
}

void TrackRate(SDKService& sdk, Page eventPage, Page goToPage, std::string_view funcStatus) {
    Send(sdk, "rate", [&](Parameters& p) {
        p.Pages(eventPage, goToPage);
        // During play only the id and the model are added, so this event needs a level row but no
        // level record or result record.
        if (p.game.IsPlaying()) {
            p.Add("level_id", p.game.PlayingLevel());
            p.Model(p.game.PlayingLevel());
        }
        p.Add("function_type", "rate").Add("function_status", funcStatus);
    });
}

void TrackUserExit(SDKService& sdk, Page eventPage) {
    Send(sdk, "userexit", [&](Parameters& p) { p.Add("event_page", eventPage); });
}

// Unlike Level and Result, this skips no id: a level record and a level row must both exist, and
// with needLevelDone a last result too, or the event is dropped.
void TrackLevelEnter(SDKService& sdk, int levelId, Page eventPage, bool needLevelDone,
                     const ActivityTrackInfo* activityTrackInfo) {
    Send(sdk, "levelenter", [&](Parameters& p) {
        p.Pages(eventPage, "level").Add("level_id", levelId).Add("level_target", TargetText(*p.LevelRecord(levelId)));
        if (needLevelDone)
            p.Add("level_done", CollectedText(*p.LastResult()));
        p.Model(levelId);
        p.Record(activityTrackInfo);
    });
}

void TrackLevelResultSuccess(SDKService& sdk, int levelId, const Statistics* statistics) {
    SendLevelResult(sdk, "success", levelId, statistics);
}

void TrackLevelResultFailed(SDKService& sdk, int levelId, const Statistics* statistics) {
    SendLevelResult(sdk, "failed", levelId, statistics);
}

void TrackLevelPause(SDKService& sdk, int levelId, const Statistics* statistics) {
    Send(sdk, "levelpause", [&](Parameters& p) { p.Pages("level", "level_pause").Result(levelId, statistics); });
}

void TrackLevelPauseResult(SDKService& sdk, int levelId, Page goToPage, std::string_view levelPause,
                           const Statistics* statistics) {
    Send(sdk, "levelpauseresult", [&](Parameters& p) {
        p.Pages("level_pause", goToPage).Add("level_pause", levelPause);
        p.Result(levelId, statistics);
    });
}

// The id of -1 makes Result add nothing, so the null statistics are not touched and the event
// holds just its two pages.
void TrackShopEnter(SDKService& sdk, Page eventPage, Page goToPage) {
    TrackShopEnterOnPlaying(sdk, -1, eventPage, goToPage, nullptr);
}

void TrackShopEnterOnPlaying(SDKService& sdk, int levelId, Page eventPage, Page goToPage,
                             const Statistics* statistics) {
    Send(sdk, "shopenter", [&](Parameters& p) { p.Pages(eventPage, goToPage).Result(levelId, statistics); });
}

// Sends the text "-1" as the model, whereas entering the shop outside a level sends no "model"
// key.
void TrackShopExit(SDKService& sdk, Page eventPage, Page goToPage) {
    Send(sdk, "shopexit", [&](Parameters& p) { p.Pages(eventPage, goToPage).Add("model", "-1"); });
}

void TrackShopExitOnPlaying(SDKService& sdk, int levelId, Page eventPage, Page goToPage, const Statistics* statistics) {
    Send(sdk, "shopexit", [&](Parameters& p) { p.Pages(eventPage, goToPage).Result(levelId, statistics); });
}

void TrackShopPurchase(SDKService& sdk, Page eventPage, const PurchaseDetails* purchaseDetails) {
    Send(sdk, "shoppurchase", [&](Parameters& p) { p.Pages(eventPage, "shop_purchase").Record(purchaseDetails); });
}

// A level id above 0 or a running level picks the playing form. Id 12 outside play gives that
// level's fields, with progress only if needTargetDone is set; during play the progress is asked
// for regardless of that flag.
void TrackIncentiveAd(SDKService& sdk, Page eventPage, Page goToPage, const OrvelAdData* adData, int levelId,
                      bool needTargetDone) {
    const bool isPlaying = GameStart::Instance().IsPlaying();
    if (levelId <= 0 && !isPlaying)
        TrackIncentiveAdOnNoPlaying(sdk, eventPage, goToPage, adData);
    else
        TrackIncentiveAdOnPlaying(sdk, levelId, needTargetDone || isPlaying, eventPage, goToPage, adData);
}

// A null ad is reported here, and in the activity form, as "avoid_ad"; the not-playing form leaves
// the ad keys out instead.
void TrackIncentiveAdOnPlaying(SDKService& sdk, int levelId, bool needTargetDone, Page eventPage, Page goToPage,
                               const OrvelAdData* adData) {
    Send(sdk, "incentivead",
         [&](Parameters& p) { p.Pages(eventPage, goToPage).Level(levelId, needTargetDone).AdOrAvoided(adData); });
}

void TrackIncentiveAdOnNoPlaying(SDKService& sdk, Page eventPage, Page goToPage, const OrvelAdData* adData) {
    Send(sdk, "incentivead", [&](Parameters& p) { p.Pages(eventPage, goToPage).Record(adData); });
}

void TrackIncentiveAdOnActivity(SDKService& sdk, const ActivityTrackInfo* activityTrackInfo, Page eventPage,
                                Page goToPage, const OrvelAdData* adData) {
    Send(sdk, "incentivead",
         [&](Parameters& p) { p.Pages(eventPage, goToPage).Record(activityTrackInfo).AdOrAvoided(adData); });
}

void TrackInterstitialAd(SDKService& sdk, Page eventPage, Page goToPage, const OrvelAdData* adData) {
    Send(sdk, "interstitialad", [&](Parameters& p) { p.Pages(eventPage, goToPage).ResultIfPlaying().Record(adData); });
}

void TrackCoinsGet(SDKService& sdk, int coins, const ResChangedData& context) {
    Send(sdk, "resget", [&](Parameters& p) {
        p.ResChange(context).Add("res_type", "coins").Add("res_handle", "get").Add("coins", coins);
    });
}

// The sign is dropped, since "use" already gives the direction: -50 and 50 both send 50.
void TrackCoinsUse(SDKService& sdk, int coins, const ResChangedData& context) {
    Send(sdk, "resuse", [&](Parameters& p) {
        p.ResChange(context).Add("res_type", "coins").Add("res_handle", "use").Add("coins", std::llabs(coins));
    });
}

// The item goes out as its enumerator's number, so renumbering KnapItemType would change what
// "prop_id" means in the events.
void TrackPropGet(SDKService& sdk, KnapItemType itemType, int propCount, const ResChangedData& context) {
    Send(sdk, "resget", [&](Parameters& p) {
        p.ResChange(context).Add("res_handle", "get").Add("res_type", "prop");
        p.Add("prop_id", static_cast<int>(itemType)).Add("res_prop_num", propCount);
    });
}

void TrackPropUse(SDKService& sdk, KnapItemType itemType, int propCount, const ResChangedData& context) {
    Send(sdk, "resuse", [&](Parameters& p) {
        p.ResChange(context).Add("res_type", "prop").Add("res_handle", "use");
        p.Add("prop_id", static_cast<int>(itemType)).Add("res_prop_num", std::llabs(propCount));
    });
}

void TrackActivityEnter(SDKService& sdk, Page eventPage, Page goToPage, const ActivityTrackInfo* activityTrackInfo,
                        int levelId, bool isPlaying) {
    SendActivity(sdk, "activeenter", eventPage, goToPage, activityTrackInfo, levelId, isPlaying);
}

void TrackActivityResult(SDKService& sdk, Page eventPage, Page goToPage, const ActivityTrackInfo* activityTrackInfo,
                         int levelId, bool isPlaying) {
    SendActivity(sdk, "activeresult", eventPage, goToPage, activityTrackInfo, levelId, isPlaying);
}

// Records are added in the order of the list. The list only refers to the caller's array, which is
// enough because Send has finished with it before this returns.
void TrackEvents(SDKService& sdk, std::string_view eventName, Page eventPage, Page goToPage,
                 std::initializer_list<const ITrackData*> trackDatas) {
    Send(sdk, eventName, [&](Parameters& p) {
        if (!eventPage.empty())
            p.Add("event_page", eventPage);
        if (!goToPage.empty())
            p.Add("event_gotopage", goToPage);
        for (const ITrackData* record : trackDatas)
            p.Record(record);
    });
}

} // namespace Tessel::Framework::MatchGame::SDKServiceExtension
