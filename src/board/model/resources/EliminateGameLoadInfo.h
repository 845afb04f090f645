#pragma once

#include "engine/core/NamedEnum.h"

namespace EliminateModule {

NAMED_ENUM(LoadingState, OK, LEVEL_DATA_ERROR, RESOURCE_NOT_READY, AREADY_SHOWING, LOADING);

// One report on the loading of a level.
class EliminateGameLoadInfo {
public:
    EliminateGameLoadInfo(float process, EliminateModule::LoadingState state) : process(process), loadingState(state) {}

    // From 0 to 1.
    float Process() const { return process; }
    EliminateModule::LoadingState LoadingState() const { return loadingState; }

private:
    float process;
    EliminateModule::LoadingState loadingState;
};

} // namespace EliminateModule
