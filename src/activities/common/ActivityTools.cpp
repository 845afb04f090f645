/*
 * Gathers what the activities need from the game's services, so that they needn't call those
 * themselves. Grants and tracking go through here with ActivityPage as the page and an
 * ActivityTrackInfo that names the activity. The functions hold no state of their own and reach
 * the services through the GameStart instance, which must exist before they are called.
 */
#include "activities/common/ActivityTools.h"

#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/progress/LevelEnterData.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "screens/reward/RewardGetCommonWindow.h"
#include "shell/config/SpriteData.h"
#include "shell/windows/WindowService.h"

namespace Tessel::Framework::MatchGame::ActivityTools {

using namespace engine;

PlayerPrefService& Prefs() {
    return Game().PlayerPrefService();
}

DateTime NextMidnight() {
    // The time of day is dropped before the day is added: 23:59 and 00:00 of one day both lead to
    // the start of the next.
    return Clock::Now().Date().AddDays(1);
}

Sprite SpriteOf(int spriteId) {
    return Game().SpriteData().GetSprite(spriteId);
}

std::vector<const KnapsackItemRow*> PacksOfGift(int giftId) {
    const RewardItemRow* gift = Game().RewardItemData().GetItem(giftId);
    // The pointers refer to item rows, so the list owns nothing.
    return gift ? GameStart::PropIDsToKnapsackItemPacks(gift->propIDs) : std::vector<const KnapsackItemRow*>();
}

ResChangedData ChangeContext(std::string_view source, const ActivityTrackInfo& activity) {
    // The page is fixed; `source` fills ResSource, which lets callers tell their grants apart.
    return {.EventPage = ActivityPage, .ResSource = std::string(source), .ActivityTrackInfo = activity};
}

void GrantVideoCoins(int count, const ResChangedData& context, std::function<void()> onWindowHide) {
    const KnapsackItemRow coins = KnapsackItemRow::Of(KnapItemType::Coin, count);
    // The pack list points at the local row above, so that row has to live until both calls below
    // have returned.
    const std::vector packs{&coins};
    Game().KnapsackService().ReceiverKnapsackItems(packs, context);
    // Opened after the grant, so the coins are already handed over when the window shows them. The
    // callback is moved on, not run here.
    Game().OpenRewardGetCommonWindow(packs, false, std::move(onWindowHide));
}

bool IsShowingReward() {
    const auto window = Game().WindowService().FindWindow<RewardGetCommonWindow>();
    // The window may not be found at all, so the pointer is tested before it is asked. A window
    // that exists but is hidden counts as not showing.
    return window && window->IsShown();
}

void TrackCounter(const std::string& eventId) {
    // The flag is the one difference from TrackListedCounter: true sends the event even if the
    // tracking table doesn't list it.
    Game().SDKService().TrackEvent(eventId, true);
}

void TrackListedCounter(const std::string& eventId) {
    Game().SDKService().TrackEvent(eventId, false);
}

void TrackEnter(std::string_view enterPoint, std::string_view activityId) {
    const ActivityTrackInfo activity(activityId);
    // The tracking info is passed by address and lives on this stack frame, so it is valid for the
    // length of the call.
    SDKServiceExtension::TrackActivityEnter(Game().SDKService(), enterPoint, ActivityPage, &activity);
}

void TrackLeftForHome(std::string_view activityId) {
    const ActivityTrackInfo activity(activityId);
    SDKServiceExtension::TrackActivityResult(Game().SDKService(), ActivityPage, "home", &activity);
}

void LeaveForLevel(std::string_view activityId) {
    const LevelEnterData entry{ActivityTrackInfo(activityId)};
    Game().OpenLevelWindow(&entry);
    // `&*` turns the optional's content into a plain pointer. It is filled two lines above, so it
    // can't be empty here.
    SDKServiceExtension::TrackActivityResult(Game().SDKService(), ActivityPage, "level", &*entry.activityTrackInfo,
                                             Game().PlayingLevel());
}

std::vector<int> ParseNumbers(std::string_view text, char separator, std::string_view place) {
    std::vector<int> numbers;
    // Only the ends of the whole text are trimmed here; the pieces go to ParseInt as Split returns
    // them.
    for (const std::string& piece : Split(Trim(text), separator)) {
        const std::optional<int> number = ParseInt(piece);
        // The first bad piece throws, so a caller gets all the numbers or none.
        if (!number)
            throw Error("{}: \"{}\" is not a number", place, piece);
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace Tessel::Framework::MatchGame::ActivityTools
