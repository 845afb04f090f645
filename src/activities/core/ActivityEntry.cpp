/*
 * Shows one activity as a button and keeps its progress and time left current. Initialize has to
 * come before Active, because the listeners that Active adds read the activity without a null
 * check. A tap opens the activity's window through the game.
 */
#include "activities/core/ActivityEntry.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/core/ActivityService.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "screens/home/ServiceHintEntity.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

ENGINE_COMPONENT(ActivityEntry);

void ActivityEntry::Initialize(MatchGame::Activity& shown) {
    activity = &shown;
    if (const auto hint = ServiceHintEntity())
        hint->SetProvider(activity);
    SetProcess(activity->GetTotalProcess(), false);
    ShowIcon();
    SetIsHintState(activity->HasGiftReceived());
}

// The picture goes to the hint as well, if there is one. A row size of zero, which is also what an
// unreadable iconSize text yields, falls back to the size of the picture.
void ActivityEntry::ShowIcon() {
    const Sprite icon = SpriteOf(activity->Icon());
    if (const auto hint = ServiceHintEntity(); hint && icon)
        hint->SetIcon(icon);
    MainIcon().SetSprite(icon);
    const Vec2 size = activity->Data().IconSize;
    MainIcon().Owner().SetSize(size == Vec2(0, 0) ? icon.Size() : size);
}

void ActivityEntry::Active() {
    OnMainButtonClick().Subscribe(this, &ActivityEntry::OnClick);
    Task::TaskProcessChanged().Subscribe(this, &ActivityEntry::OnTaskProcessChanged);
    // Subscribing ticks the service at once, so this listener can run before Active returns.
    Game().ActivityService().AddOnActivityCountdownEvent(this, [this](const ActivityService::CountdownMap& map) {
        // The map holds only activities in action. Once this one has ended, the button keeps the
        // last time it showed.
        if (const auto timeLeft = map.find(activity->ActivityId()); timeLeft != map.end())
            ShowTimeLeft(timeLeft->second);
    });
}

void ActivityEntry::UnActive() {
    OnMainButtonClick().Unsubscribe(this, &ActivityEntry::OnClick);
    Task::TaskProcessChanged().Unsubscribe(this);
    Game().ActivityService().RemoveOnActivityCountdownEvent(this);
}

void ActivityEntry::OnClick() {
    AudioServiceExtension::PlayButtonClick();
    Log::Info("活动{}, 窗口类型{}, 被点击", activity->ActivityId(), activity->WindowId());
    Game().OpenActivityWindow("activity_icon", activity->ActivityId(), activity->WindowId(), {});
}

// The event is shared by the tasks of all activities, so those of others are filtered out by id.
void ActivityEntry::OnTaskProcessChanged(Task& task) {
    if (task.ActivityId() == activity->ActivityId())
        SetProcess(activity->GetTotalProcess(), true);
}

} // namespace Tessel::Framework::MatchGame
