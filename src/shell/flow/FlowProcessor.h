// One step of the pop-up chain that runs whenever the player arrives on the home screen. A step says whether it has
// something to show, shows it, and sets `isDone` once the player has closed it.
#pragma once

namespace Tessel::Framework::MatchGame {

class IFlowProcessor {
public:
    virtual ~IFlowProcessor() = default;
    virtual void Initialize() = 0;
    virtual bool NeedToProcess() = 0;
    virtual void Process() = 0;
    virtual bool IsDone() const = 0;
};

// A step that also implements this is asked, each time it is done, whether it should run again.
class IRepeatable {
public:
    virtual ~IRepeatable() = default;
    virtual bool ShouldRepeat() = 0;
};

class FlowProcessor : public IFlowProcessor {
public:
    void Initialize() override { isDone = false; }
    bool NeedToProcess() override { return false; }
    bool IsDone() const override { return isDone; }

    // Informative only: the chain runs its steps in the order of registration.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

protected:
    bool isDone = false;

private:
    int priority = 0;
};

} // namespace Tessel::Framework::MatchGame
