/*
 * Keeps the list of countdowns and runs one endless routine that passes over it, waits a second
 * and starts again. Finished entries are only nulled during a pass and erased at its end, so
 * indices stay valid.
 */
#include "shell/time/CountdownService.h"

#include "engine/core/Log.h"
#include "shell/tools/SingletonMgr.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

CountdownService::CountdownService() {
    ticking = PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(TickEverySecond());
}

std::shared_ptr<CountdownInfo> CountdownService::CreateInstance(DateTime endTime) {
    return countdownInfos.emplace_back(std::make_shared<CountdownInfo>(endTime));
}

Routine CountdownService::TickEverySecond() {
    while (true) {
        Tick();
        co_await Seconds(1);
    }
}

void CountdownService::Tick() {
    // By index, because callbacks create countdowns.
    for (std::size_t index = 0; index < countdownInfos.size(); ++index) {
        // A copy, not a reference: a callback that creates a countdown may reallocate the vector,
        // and the slot may be nulled below while the countdown is still in use.
        const std::shared_ptr<CountdownInfo> countdown = countdownInfos[index];
        if (countdown->IsDispose()) {
            countdownInfos[index] = nullptr;
        } else if (!countdown->IsPause()) {
            countdown->Update();
            LogExceptions([&] { countdown->CountdownAction.Raise(*countdown); });
            if (countdown->IsCompleted()) {
                countdownInfos[index] = nullptr;
                LogExceptions([&] { countdown->CountdownCompleteAction.Raise(*countdown); });
            }
        }
    }
    std::erase(countdownInfos, nullptr);
}

} // namespace Tessel::Framework::MatchGame
