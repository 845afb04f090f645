#pragma once

#include "board/model/BoardHandles.h"
#include "board/play/lose/GameLoseHandlerBase.h"

namespace EliminateModule {

// The level is lost when a countdown bomb reaches 0.
class CountdownLoseHandler : public GameLoseHandlerBase {
public:
    using GameLoseHandlerBase::GameLoseHandlerBase;

    EliminateLoseType LoseType() const override { return EliminateLoseType::CountDownBomb; }
    bool IsLose() const override;
    void ContinueGame() override;
    void DisplayGameOver() override;

private:
    ItemList CountdownBombItems() const;
};

} // namespace EliminateModule
