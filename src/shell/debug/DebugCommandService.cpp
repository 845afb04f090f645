/*
 * Turns typed text into changes to the running game. A long touch shows the panel, and its execute
 * button hands the input to Execute, which splits it into normalized words and passes them to
 * SetLevel or SetItem, or clears the activities itself. The first frame hides the panel and the
 * FPS display, then leaves the console's own object active only in debug mode.
 */
#include "shell/debug/DebugCommandService.h"

#include "activities/core/ActivityService.h"
#include "board/play/Eliminate.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/map/MapService.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(DebugCommandService);

namespace {

constexpr std::pair<std::string_view, KnapItemType> Items[] = {{"hammer", KnapItemType::InHammer},
                                                               {"cross", KnapItemType::InCross},
                                                               {"coin", KnapItemType::Coin},
                                                               {"life", KnapItemType::LifeNum}};

void SetLevel(const std::string& word) {
    GameStart& game = GameStart::Instance();
    // A number out of range matches no branch and changes nothing; win and lose are not numbers,
    // so they reach the later branches, which need a level in play.
    if (const auto level = ParseInt(word); level && !game.IsOutOfLevelRange(*level)) {
        game.PlayerPrefService().SetPlayerLevel(*level);
        // Over a level, the map would cover the board; it is arranged anew on the way back.
        if (!game.IsPlaying())
            game.MapService().ShowMap(*level, *level);
    } else if (word == "win" && game.IsPlaying()) {
        Eliminate::instance().TriggerGameWin();
    } else if (word == "lose" && game.IsPlaying()) {
        Eliminate::instance().TriggerGameLose();
    }
}

// Lives are set through a difference: with 3 lives and a count of 0, the change is 0 - 3 = -3.
// Their count is first clamped to 0..MaxLife, while other items take it as given.
void SetItem(const std::string& name, int count) {
    GameStart& game = GameStart::Instance();
    const auto* item = std::ranges::find(Items, name, [](const auto& entry) { return entry.first; });
    if (item == std::end(Items))
        return;
    // The lives service keeps its own count, and would write that over the inventory's.
    if (item->second == KnapItemType::LifeNum)
        game.PlayerLifeService().ChangeLifeNum(
            std::clamp(count, 0, PlayerLifeService::MaxLife) - game.PlayerLifeService().Life(), {});
    else
        game.KnapsackService().SetItemCount(item->second, count);
}

} // namespace

void DebugCommandService::Describe(Fields& f) {
    f.Required("inputField", inputField);
    f.Required("executeButton", executeButton);
    f.Required("showFPSButton", showFPSButton);
    f.Required("closeButton", closeButton);
    f.Required("uiRoot", uiRoot);
    f.Required("FPS", FPS);
    f("pressTime", pressTime);
}

void DebugCommandService::OnFirstFrame() {
    uiRoot->SetActive(false);
    FPS->SetActive(false);
    closeButton->clicked.Subscribe(this, [this] { uiRoot->SetActive(false); });
    showFPSButton->clicked.Subscribe(this, [this] { FPS->SetActive(!FPS->IsActiveSelf()); });
    Owner().SetActive(GameStart::Instance().DebugLevelMode());
}

void DebugCommandService::OnEnable() {
    currentPressTime = 0;
    // Paired with the removal in OnDisable, so that enabling the console again does not make one
    // click execute twice.
    executeButton->clicked.Subscribe(this, &DebugCommandService::OnExecuteClick);
}

void DebugCommandService::OnDisable() {
    executeButton->clicked.Unsubscribe(this);
}

void DebugCommandService::OnFrame(float dt) {
    // A frame without a touch resets the time, so separate taps never add up to a long press.
    currentPressTime = Global<Input>().CurrentTouch() ? currentPressTime + dt : 0;
    if (currentPressTime >= pressTime) {
        uiRoot->SetActive(true);
        // Counting restarts, so a finger that stays down shows the panel again only after another
        // full pressTime, not in each frame.
        currentPressTime = 0;
    }
}

void DebugCommandService::OnExecuteClick() {
    Execute(inputField->GetText());
}

std::string DebugCommandService::FormatCommandString(std::string_view word) {
    return ToLower(Trim(word));
}

void DebugCommandService::Execute(std::string_view command) {
    std::vector<std::string> words = Split(Trim(command), ' ');
    // Exactly four words make the indices below valid: "set level 5" gains an empty fourth word,
    // and words beyond the fourth are dropped.
    words.resize(4);
    std::ranges::transform(words, words.begin(), FormatCommandString);

    // The item command also needs a readable number as its fourth word; without one, no branch
    // matches.
    if (words[0] == "clear" && words[1] == "activity" && words[2] == "all")
        GameStart::Instance().ActivityService().ClearData();
    else if (words[0] == "set" && words[1] == "level")
        SetLevel(words[2]);
    else if (const auto count = ParseInt(words[3]); count && words[0] == "set" && words[1] == "item")
        SetItem(words[2], *count);
}

} // namespace Tessel::Framework::MatchGame
