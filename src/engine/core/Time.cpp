/*
 * Keeps the game clock in one shared record, which Advance moves and the getters read.
 */
#include "engine/core/Time.h"

#include "engine/core/Global.h"

namespace engine {

namespace {

struct GameTime {
    float delta = Time::Step;
    double now = 0;
    std::int64_t frame = 0;
};

} // namespace

float Time::Delta() {
    return Global<GameTime>().delta;
}
float Time::Now() {
    return static_cast<float>(Elapsed());
}
double Time::Elapsed() {
    return Global<GameTime>().now;
}
std::int64_t Time::Frame() {
    return Global<GameTime>().frame;
}

void Time::Advance(float delta) {
    GameTime& time = Global<GameTime>();
    time.delta = delta;
    // The total is a double, so small steps still count after days; Now narrows it only when read.
    time.now += delta;
    ++time.frame;
}

} // namespace engine
