#pragma once

#include "shell/tools/SingletonMgr.h"

namespace PublicTools_Kelvast {

// For a developer scene: half a second after it starts, it raises every kind of event once.
class Caller : public SingletonMgr {
    void OnFirstFrame() override { StartRoutine(RaiseAll()); }
    engine::Routine RaiseAll();
};

} // namespace PublicTools_Kelvast
