// A service whose home-screen entry collects something: it tells the entry's flying hint whether to play and what
// amount to show.
#pragma once

namespace Tessel::Framework::MatchGame {

class IServiceHintProvider {
public:
    virtual ~IServiceHintProvider() = default;
    virtual bool NeedToHint() = 0;
    virtual int HintCount() = 0;
    virtual void OnHintBegin() = 0;
    virtual void OnHintEnd() = 0;
};

} // namespace Tessel::Framework::MatchGame
