// One transition between the map and the board. The loading screen calls OnEnter, fades in, calls Start, shows
// Process until IsDone, fades out and calls OnExit.
#pragma once

#include "engine/core/Handle.h"

namespace Tessel::Framework::MatchGame {

class IGameLoadingProcessor {
public:
    virtual ~IGameLoadingProcessor() = default;
    virtual void Start() = 0;
    virtual bool IsDone() const = 0;
    virtual float Process() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// The progress that every processor keeps.
class LoadingProcessorBase : public IGameLoadingProcessor, public engine::Tracked {
public:
    bool IsDone() const override { return isDone; }
    float Process() const override { return process; }
    void OnEnter() override {
        isDone = false;
        process = 0;
    }
    void OnExit() override {}

protected:
    void Finish() {
        process = 1;
        isDone = true;
    }

    float process = 0;

private:
    bool isDone = false;
};

} // namespace Tessel::Framework::MatchGame
