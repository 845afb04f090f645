// Follows the progress of start-up.
#pragma once

namespace Tessel::Framework::MatchGame {

class IGameLaunchListener {
public:
    virtual ~IGameLaunchListener() = default;
    virtual void OnStart() = 0;
    virtual void OnProgress(float process) = 0;
    virtual void OnFinshed() = 0;
};

} // namespace Tessel::Framework::MatchGame
