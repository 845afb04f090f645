#pragma once

#include "economy/tracking/TrackMap.h"

namespace Tessel::Framework::SDK::Orvel {

// One thing that happened to an advertisement, as the host reports it. The game acts on the event numbers and on the
// types "video" and "interstitial"; the other constants are the rest of the publisher's vocabulary.
struct OrvelAdData : MatchGame::ITrackData {
    static constexpr int EVENT_ON_AD_LOAD_SUCCEEDED = 1, EVENT_ON_AD_NO_FOUND = 2, EVENT_ON_AD_ERROR = 3,
                         EVENT_ON_AD_CLICKED = 4, EVENT_ON_REWARDED = 5, EVENT_ON_AD_CLOSED = 6, EVENT_ON_AD_SHOW = 7;
    static constexpr std::string_view TYPE_BANNER = "banner", TYPE_INTERSTITIAL = "interstitial", TYPE_VIDEO = "video",
                                      TYPE_NATIVE = "native", TYPE_SELFNATIVE = "selfnative", TYPE_MORE = "more",
                                      TYPE_TASK = "task", TYPE_OFFER = "offer", TYPE_ICON = "icon",
                                      TYPE_PLAYICON = "playicon", TYPE_AUTODOWN = "autodown", TYPE_PUSH = "push",
                                      TYPE_DEFAULT = "default", TYPE_GIFT = "gift";
    static constexpr std::string_view PAGE_GIFT = "gift", PAGE_HOME = "home", PAGE_MAIN = "main", PAGE_PAUSE = "pause",
                                      PAGE_EXIT = "exit", PAGE_LOADING = "loading", PAGE_SWITCHIN = "switchin",
                                      PAGE_APPOUT = "appout", PAGE_SUCCESS = "success", PAGE_FAIL = "failed";
    static constexpr int SHOW_NONE = 0, SHOW_BEFORE = 1, SHOW_AFTER = 2;
    static constexpr int TASK_ALL = 0, TASK_INSTALL = 1, TASK_FOLLOW = 2;

    static OrvelAdData CreateVideoRewardData(std::string_view page);
    // Throws when the text is not a JSON object; a missing key leaves its field empty or zero.
    static OrvelAdData FromJson(std::string_view text);
    std::string ToJson() const;
    void FillData(MatchGame::TrackMap& map) const override;

    std::string adId;
    // The ad platform that served it.
    std::string name;
    std::string type;
    std::string page;
    int eventType = 0;
};

} // namespace Tessel::Framework::SDK::Orvel

namespace Tessel::Framework::MatchGame {
using SDK::Orvel::OrvelAdData;
} // namespace Tessel::Framework::MatchGame
