// A button at the side of the home screen that leads to a promotion or an activity: an icon with a line of text, and
// optionally a progress bar, a red point and a countdown.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace EliminateModule {
class EliminateSlider;
}

namespace Tessel::Framework::MatchGame {

class ServiceHintEntity;

class MainMenuServiceEntry : public engine::Component {
public:
    static constexpr const char* HasGiftParameter = "has_gift";

    bool Visible() const;
    void SetVisible(bool value);
    engine::Text& MainText() const { return *mainText; }
    const std::string& MainTextStr() const;
    void SetMainTextStr(std::string value);
    // "01:02:03", held to the left so that the digits don't jitter.
    void ShowClock(engine::TimeSpan timeLeft);
    void ShowCentred(std::string text);
    // "2 days" from one day on, else the clock.
    void ShowTimeLeft(engine::TimeSpan timeLeft);
    engine::Image& MainIcon() const { return *mainIcon; }
    engine::Event<>& OnMainButtonClick();

    // An entry that lacks one of these two ignores requests to show it.
    bool RedPointVisible() const;
    void SetRedPointVisible(bool value);
    bool LittleIconVisible() const;
    void SetLittleIconVisible(bool value);

    // The animation that tells of a waiting gift. It follows half a second after it is set.
    bool IsHintState() const;
    void SetIsHintState(bool value);
    void SetProcess(float value, bool withAnimation);

    // Ticks at once and then every second, also while the entry is hidden, in place of any earlier timer.
    void StartTimer(engine::DateTime endTime);
    // The same to an end that is read again at every tick, so that an end brought near is followed.
    void StartTimer(std::function<engine::DateTime()> endTime);
    void OnHide() { cor.Stop(); }
    engine::Event<engine::TimeSpan>& OnTimerUpdate() { return onTimerUpdate; }
    engine::Event<>& OnTimerEnd() { return onTimerEnd; }

    // That of the child "HintEntityRoot"; empty when there is none.
    engine::Handle<ServiceHintEntity> GetServiceHintEntity() const;

    void Describe(engine::Fields& f) override;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDestroy() override { cor.Stop(); }

private:
    engine::Routine CountDown(std::function<engine::DateTime()> endTime);

    engine::Handle<engine::Button> mainButton;
    engine::Handle<engine::Text> mainText;
    engine::Handle<engine::Image> mainIcon;
    engine::Handle<engine::Animator> animator;
    engine::Handle<EliminateModule::EliminateSlider> slider;
    engine::Handle<engine::Object> redPointGo;
    engine::Handle<engine::Object> littleIcon;
    bool showLittleIconOnAwake = false;

    bool isHintState = false;
    engine::RoutineHandle cor;
    engine::Event<engine::TimeSpan> onTimerUpdate;
    engine::Event<> onTimerEnd;
};

} // namespace Tessel::Framework::MatchGame
