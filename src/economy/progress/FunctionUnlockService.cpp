/*
 * Checks a feature's unlock condition against the config table given to Init. Without a table,
 * without a row for the id, or with another kind of condition, the answer is false and the reason
 * is logged.
 */
#include "economy/progress/FunctionUnlockService.h"

#include "engine/core/Log.h"
#include "shell/config/FunctionUnlockData.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

bool FunctionUnlockService::FunctionUnlock(int id, int type, int value) const {
    if (!data) {
        Log::Error("Function data is null");
        return false;
    }
    const FunctionUnlockRow* row = data->GetItem(id);
    if (!row || row->UnlockCondictionType != type) {
        Log::Write(LogLevel::Debug, row ? "condition wrong" : " func item id can't find");
        return false;
    }
    // The threshold itself counts: with a condition of 10, a value of 10 unlocks and 9 does not.
    const bool unlocked = value >= row->UnlockCondictionNum;
    Log::Write(LogLevel::Debug, unlocked ? "func is unlock" : "func is lock");
    return unlocked;
}

} // namespace Tessel::Framework::MatchGame
