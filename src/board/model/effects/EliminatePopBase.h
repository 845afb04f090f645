#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Component.h"

namespace EliminateModule {

// The overlay that shows words of praise after good moves, and notices such as a reshuffle.
class EliminatePopBase : public engine::Component {
public:
    virtual void InitialPop(ManagerHandle) {}
    virtual int CoolCount() const = 0;
    virtual void Cool(int index) = 0;
    virtual void BigCool() = 0;
    virtual void SuperCool() = 0;
    virtual void NoMoreMatch() = 0;
    virtual void NoMoreMove() = 0;
    virtual void Refresh(float delay) = 0;
    virtual void BonusTime() = 0;
};

} // namespace EliminateModule
