#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessel::Framework::SDK {
class HostReporter;
}

namespace Tessel::Framework::MatchGame {

// The identifiers of the general message channel. The game sends 37, 38, 41, 401 and 402 and handles 46, 401, 402 and
// 601; the others are the rest of the publisher's vocabulary.
namespace SDKID {
inline constexpr int showInterstitialGift = 1, showHomeInterstitial = 2, showVideo = 3, showNative = 4, hideNative = 5,
                     showBanner = 6, hideBanner = 7, showExit = 8, hideIcon = 9, showIcon = 10, showOffer = 11,
                     showMore = 12, showTask = 13, showPauseInterstitial = 14, showWinInterstitial = 15,
                     showFailedInterstitial = 16, showWinNative = 17, showPauseNative = 18, showFaildNative = 19,
                     onTaskReward = 20, onGiftInterstitialResp = 21, onVedioResp = 22, setLevel = 23, hasNative = 24,
                     hasBanner = 25, hasVideo = 26, hasInterstitialGift = 27, startLevel = 28, failLevel = 29,
                     finishLevel = 30, hasMore = 31, hasOffer = 32, onExit = 33, useProp = 34, buyProp = 35,
                     bounesCoins = 36, showMarket = 37, showGoogleLeaderboard = 38, buyCoinsRequest = 39,
                     buyCoinsResult = 40, submitHightLevelScore = 41, hideHomeInterstitial = 42,
                     buyCoinsStatistics = 43, showInterstitial = 44, closeInterstitial = 45, backBtnPressed = 46,
                     showInterstitialError = 47, hasAllOffer = 200, showAllOffer = 210, loadGoogleleaderboard = 401,
                     loadPlayerLeaderboard = 402, loginGooglePlayFailed = 440, onAdClick = 501,
                     purchaseVerifySuccess = 601, purchaseVerifyFailed = 602;
} // namespace SDKID

// One message of the general channel, in either direction.
struct SDKData {
    // Throws when the text is not such a record.
    static SDKData FromJson(std::string_view text);
    std::string ToJson() const;

    int ID = 0;
    int intValue = 0;
    std::string stringValue{};
    std::string stringValue2{};
};

// An outgoing message.
struct SDKMsgInfo {
    // A send that fails is logged and dropped, not thrown: nothing waits on it but a leaderboard, which times out.
    void SendThrough(SDK::HostReporter& channel) const;

    int id = 0;
    std::optional<SDKData> data{};
};

} // namespace Tessel::Framework::MatchGame
