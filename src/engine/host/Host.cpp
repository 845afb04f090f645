/*
 * Holds the current host and carries its text messages to scene objects. Post only queues;
 * DeliverMessages later finds each receiver by name.
 */
#include "engine/host/Host.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

struct CurrentHost {
    std::shared_ptr<Host> host;
};

} // namespace

Host* Host::Current() {
    return Global<CurrentHost>().host.get();
}
void Host::SetCurrent(std::shared_ptr<Host> host) {
    Global<CurrentHost>().host = std::move(host);
}

void Host::Post(std::string object, std::string method, std::string text) {
    queue.push_back({std::move(object), std::move(method), std::move(text)});
}

void Host::DeliverMessages() {
    // Taking the queue out first lets a receiver post during delivery: its message waits for the
    // next call and can't disturb this loop.
    for (const Posted& posted : std::exchange(queue, {})) {
        // Guarded one by one, so a receiver that throws doesn't hold up the messages after it.
        LogExceptions([&] {
            const Handle<Object> receiver = Object::FindInScene(posted.object);
            if (!receiver || !receiver->Send(posted.method, posted.text))
                Log::Error("nobody answers the host's message {}.{}", posted.object, posted.method);
        });
    }
}

} // namespace engine
