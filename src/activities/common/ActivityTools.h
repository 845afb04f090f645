#pragma once

#include "economy/tracking/ResChangedData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "shell/GameStart.h"

#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

// What all activities and promotions need of the rest of the game: the controller, rewards, and the tracking events
// that they have in common.
namespace Tessel::Framework::MatchGame::ActivityTools {

// What analytics calls every activity window.
inline constexpr const char* ActivityPage = "activity_page";

inline GameStart& Game() {
    return GameStart::Instance();
}
PlayerPrefService& Prefs();
engine::DateTime NextMidnight();
engine::Sprite SpriteOf(int spriteId);

// The item packs of a gift; none when it has no row.
std::vector<const KnapsackItemRow*> PacksOfGift(int giftId);
// The tracking context of something that an activity grants or charges.
ResChangedData ChangeContext(std::string_view source, const ActivityTrackInfo& activity);
// Grants coins for a video and shows them in the reward window.
void GrantVideoCoins(int count, const ResChangedData& context, std::function<void()> onWindowHide = {});
bool IsShowingReward();

// A counter event that is sent even when the tracking table doesn't list it, and one that is not.
void TrackCounter(const std::string& eventId);
void TrackListedCounter(const std::string& eventId);
void TrackEnter(std::string_view enterPoint, std::string_view activityId);
void TrackLeftForHome(std::string_view activityId);
// Opens the level-start panel of the player's level on behalf of an activity.
void LeaveForLevel(std::string_view activityId);

// The numbers of a table text such as "1|2|3". Throws an error that begins with `place`.
std::vector<int> ParseNumbers(std::string_view text, char separator, std::string_view place);

} // namespace Tessel::Framework::MatchGame::ActivityTools
