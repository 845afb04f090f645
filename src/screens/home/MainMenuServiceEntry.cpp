/*
 * Drives one home-screen entry: its text, optional markers, progress bar, gift animation and
 * countdown. StartTimer runs a routine that raises onTimerUpdate each second and onTimerEnd once
 * when the time is over; the entry writes no time itself, so a subscriber passes the span on to
 * ShowClock or ShowTimeLeft. The routine lives outside the component, and has to be stopped
 * through its handle.
 */
#include "screens/home/MainMenuServiceEntry.h"

#include "board/presentation/EliminateSlider.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/mvvm/Executor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/ServiceHintEntity.h"
#include "shell/language/ViewModuleExtension.h"
#include "shell/time/TimeUtil.h"
#include "shell/tools/ExtensionMethods.h"
#include "shell/tools/SingletonMgr.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(MainMenuServiceEntry);

namespace {

constexpr int OneDayText = 1001;
constexpr int ManyDaysText = 1002;

} // namespace

void MainMenuServiceEntry::Describe(Fields& f) {
    f.Required("mainButton", mainButton);
    f.Required("mainText", mainText);
    f.Required("mainIcon", mainIcon);
    f.Required("animator", animator);
    f("slider", slider);
    f("redPointGo", redPointGo);
    f("littleIcon", littleIcon);
    f("showLittleIconOnAwake", showLittleIconOnAwake);
}

void MainMenuServiceEntry::OnAttach() {
    SetLittleIconVisible(showLittleIconOnAwake);
}

// An animator forgets its parameters while it is inactive.
void MainMenuServiceEntry::OnEnable() {
    animator->SetBool(HasGiftParameter, isHintState);
}

bool MainMenuServiceEntry::Visible() const {
    return Owner().IsActiveSelf();
}

void MainMenuServiceEntry::SetVisible(bool value) {
    Owner().SetActive(value);
}

const std::string& MainMenuServiceEntry::MainTextStr() const {
    return mainText->GetText();
}

void MainMenuServiceEntry::SetMainTextStr(std::string value) {
    mainText->SetText(std::move(value));
}

void MainMenuServiceEntry::ShowClock(TimeSpan timeLeft) {
    mainText->SetAlign(TextAlign::Left);
    SetMainTextStr(TimeUtil::GetTimeFormat(timeLeft));
}

void MainMenuServiceEntry::ShowCentred(std::string text) {
    mainText->SetAlign(TextAlign::Center);
    SetMainTextStr(std::move(text));
}

void MainMenuServiceEntry::ShowTimeLeft(TimeSpan timeLeft) {
    // Whole days decide: 23 hours show the clock, 1 day 5 hours use OneDayText with 1, and 2 days
    // use ManyDaysText with 2.
    if (const int days = timeLeft.Days(); days > 0)
        ShowCentred(FormatText(ViewModuleExtension::GetLocalText(days < 2 ? OneDayText : ManyDaysText), days));
    else
        ShowClock(timeLeft);
}

Event<>& MainMenuServiceEntry::OnMainButtonClick() {
    return mainButton->clicked;
}

bool MainMenuServiceEntry::RedPointVisible() const {
    return redPointGo && redPointGo->IsActiveSelf();
}

void MainMenuServiceEntry::SetRedPointVisible(bool value) {
    if (redPointGo)
        redPointGo->SetActive(value);
}

bool MainMenuServiceEntry::LittleIconVisible() const {
    return littleIcon && littleIcon->IsActiveSelf();
}

void MainMenuServiceEntry::SetLittleIconVisible(bool value) {
    if (littleIcon)
        littleIcon->SetActive(value);
}

bool MainMenuServiceEntry::IsHintState() const {
    return isHintState;
}

// The flag and the animator change together after the delay, so IsHintState gives the old value
// until then. A later call doesn't cancel an earlier one. WhileAlive drops the change if the entry
// is gone by then.
void MainMenuServiceEntry::SetIsHintState(bool value) {
    const auto apply = [this, value] {
        isHintState = value;
        animator->SetBool(HasGiftParameter, value);
    };
    using namespace PublicTools_Kelvast;
    ExtensionMethods::DelayDoMethod(&SingletonMgr::instance(), WhileAlive(this, apply), 0.5f);
}

void MainMenuServiceEntry::SetProcess(float value, bool withAnimation) {
    if (!slider)
        return;
    // Only a slider that is already running animates; otherwise the value is set directly. Either
    // way it is held to 0 to 1, so 1.3 fills the bar.
    if (withAnimation && slider->IsRunning())
        slider->SetValueWithAnimation(Clamp01(value));
    else
        slider->SetValue(Clamp01(value));
}

void MainMenuServiceEntry::StartTimer(DateTime endTime) {
    StartTimer([endTime] { return endTime; });
}

void MainMenuServiceEntry::StartTimer(std::function<DateTime()> endTime) {
    // Without this stop, the old countdown would go on raising the same events beside the new one.
    cor.Stop();
    cor = Executor::Run(CountDown(std::move(endTime)));
}

// An end that has already passed raises onTimerEnd with no update before it. A countdown stopped
// through cor raises neither event again.
Routine MainMenuServiceEntry::CountDown(std::function<DateTime()> endTime) {
    for (DateTime end = endTime(); Clock::Now() <= end; end = endTime()) {
        onTimerUpdate.Raise(end - Clock::Now());
        co_await Seconds(1);
    }
    onTimerEnd.Raise();
}

Handle<ServiceHintEntity> MainMenuServiceEntry::GetServiceHintEntity() const {
    const Handle<Object> root = Owner().Find("HintEntityRoot");
    return root ? root->Get<ServiceHintEntity>() : nullptr;
}

} // namespace Tessel::Framework::MatchGame
