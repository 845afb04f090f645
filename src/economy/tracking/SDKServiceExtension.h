#pragma once

#include "economy/inventory/KnapItemType.h"
#include "economy/tracking/ResChangedData.h"

#include <initializer_list>

namespace EliminateModule {
struct EliminateStatisticsData;
}

namespace Tessel::Framework::MatchGame {
class SDKService;
}

// The structured analytics events. Each function builds one event and hands it to the service's agent. None throws: an
// event that cannot be built (for want of a level row, a level record or a result record) is logged and dropped. A
// null activity, ad or purchase record only leaves its keys out.
namespace Tessel::Framework::MatchGame::SDKServiceExtension {

using Page = std::string_view;
using Statistics = EliminateModule::EliminateStatisticsData;

void TrackLaunch(SDKService& sdk, Page goToPage);
void TrackLoadingSuccess(SDKService& sdk, Page eventPage, Page goToPage, int levelId);
void TrackRate(SDKService& sdk, Page eventPage, Page goToPage, std::string_view funcStatus);
void TrackUserExit(SDKService& sdk, Page eventPage);

void TrackLevelEnter(SDKService& sdk, int levelId, Page eventPage, bool needLevelDone,
                     const ActivityTrackInfo* activityTrackInfo);
void TrackLevelResultSuccess(SDKService& sdk, int levelId, const Statistics* statistics);
void TrackLevelResultFailed(SDKService& sdk, int levelId, const Statistics* statistics);
void TrackLevelPause(SDKService& sdk, int levelId, const Statistics* statistics);
void TrackLevelPauseResult(SDKService& sdk, int levelId, Page goToPage, std::string_view levelPause,
                           const Statistics* statistics);

void TrackShopEnter(SDKService& sdk, Page eventPage, Page goToPage);
void TrackShopEnterOnPlaying(SDKService& sdk, int levelId, Page eventPage, Page goToPage, const Statistics* statistics);
void TrackShopExit(SDKService& sdk, Page eventPage, Page goToPage);
void TrackShopExitOnPlaying(SDKService& sdk, int levelId, Page eventPage, Page goToPage, const Statistics* statistics);
void TrackShopPurchase(SDKService& sdk, Page eventPage, const PurchaseDetails* purchaseDetails);

// Picks the playing or the not-playing form.
void TrackIncentiveAd(SDKService& sdk, Page eventPage, Page goToPage, const OrvelAdData* adData, int levelId = -1,
                      bool needTargetDone = false);
void TrackIncentiveAdOnPlaying(SDKService& sdk, int levelId, bool needTargetDone, Page eventPage, Page goToPage,
                               const OrvelAdData* adData);
void TrackIncentiveAdOnNoPlaying(SDKService& sdk, Page eventPage, Page goToPage, const OrvelAdData* adData);
void TrackIncentiveAdOnActivity(SDKService& sdk, const ActivityTrackInfo* activityTrackInfo, Page eventPage,
                                Page goToPage, const OrvelAdData* adData);
// Adds the level's fields while one is being played.
void TrackInterstitialAd(SDKService& sdk, Page eventPage, Page goToPage, const OrvelAdData* adData);

void TrackCoinsGet(SDKService& sdk, int coins, const ResChangedData& context);
void TrackCoinsUse(SDKService& sdk, int coins, const ResChangedData& context);
void TrackPropGet(SDKService& sdk, KnapItemType itemType, int propCount, const ResChangedData& context);
void TrackPropUse(SDKService& sdk, KnapItemType itemType, int propCount, const ResChangedData& context);

void TrackActivityEnter(SDKService& sdk, Page eventPage, Page goToPage, const ActivityTrackInfo* activityTrackInfo,
                        int levelId = -1, bool isPlaying = false);
void TrackActivityResult(SDKService& sdk, Page eventPage, Page goToPage, const ActivityTrackInfo* activityTrackInfo,
                         int levelId = -1, bool isPlaying = false);

// Any other event: the pages that are not empty, then each record's own parameters.
void TrackEvents(SDKService& sdk, std::string_view eventName, Page eventPage, Page goToPage,
                 std::initializer_list<const ITrackData*> trackDatas);

} // namespace Tessel::Framework::MatchGame::SDKServiceExtension
