/*
 * Keeps a count and the time of its last change under each save key. The count holds while that
 * time is not before today's midnight, and Add reads it through CountToday, so a new day starts
 * from 0.
 */
#include "shell/windows/WindowPopupCounter.h"

#include "engine/core/Clock.h"
#include "shell/GameStart.h"
#include "shell/prefs/PresistentService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void WindowPopupCounter::WindowPopupCounterInfo::Describe(Fields& f) {
    f("count", count);
    f("lastPopupTicks", lastPopupTicks);
}

Json WindowPopupCounter::WindowPopupCounterInfo::ToJson() const {
    Json json;
    json.Set("count", count);
    json.Set("lastPopupTicks", lastPopupTicks);
    return json;
}

PresistentObject<WindowPopupCounter::WindowPopupCounterInfo>& WindowPopupCounter::GetPO(const std::string& key) {
    return GameStart::Instance().PresistentService().GetPresistentObject<WindowPopupCounterInfo>(key);
}

int WindowPopupCounter::CountToday(const std::string& key) {
    const std::int64_t midnight = Clock::Now().Date().Ticks();
    if (const auto info = GetPO(key).Get(); info.lastPopupTicks >= midnight)
        return info.count;
    // A count last changed at 23:50 is dropped at 00:05. Storing midnight itself passes the test
    // above, so the next call today reads the 0 without another write.
    GetPO(key).Set({0, midnight});
    return 0;
}

void WindowPopupCounter::Add(const std::string& key, int times) {
    GetPO(key).Set({CountToday(key) + times, Clock::Now().Ticks()});
}

} // namespace Tessel::Framework::MatchGame
