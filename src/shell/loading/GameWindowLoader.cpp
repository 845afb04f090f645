#include "shell/loading/GameWindowLoader.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(GameWindowLoader);

void GameWindowLoader::OnFrame(float) {
    // Taken off the queue first, because a callback may ask for another window.
    const auto waiting = [](const WindowLoadInfo& load) { return !load.task.Result() && !load.task.Failure(); };
    const auto firstFinished = std::stable_partition(queue.begin(), queue.end(), waiting);
    const std::vector finished(firstFinished, queue.end());
    queue.erase(firstFinished, queue.end());
    for (const WindowLoadInfo& load : finished)
        if (load.onLoadCompleted)
            load.onLoadCompleted(load.task.Result(), !load.task.Failure());
}

} // namespace Tessel::Framework::MatchGame
