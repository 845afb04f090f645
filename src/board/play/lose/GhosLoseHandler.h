#pragma once

#include "board/play/lose/GameLoseHandlerBase.h"

namespace EliminateModule {

// The level is lost when a ghost has reached the top of its column.
class GhosLoseHandler : public GameLoseHandlerBase {
public:
    using GameLoseHandlerBase::GameLoseHandlerBase;

    EliminateLoseType LoseType() const override { return EliminateLoseType::Ghost; }
    bool IsLose() const override;
    void ContinueGame() override;
    void DisplayGameOver() override;
};

} // namespace EliminateModule
