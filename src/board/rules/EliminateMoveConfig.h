#pragma once

#include "engine/scene/Component.h"

namespace EliminateModule {

// The board's tuning numbers. Times are seconds, speeds are world units or whole motions per second, and a cell is 1.28
// units wide. A flight's "time cost" runs at up to four times real speed.
class EliminateMoveConfig : public engine::Component {
public:
    // The registered component, or else the defaults.
    static const EliminateMoveConfig& Instance();
    static void SetInstance(engine::Handle<EliminateMoveConfig> config);

    float fallStartSpeed = 9;
    float fallSpeedAcceleration = 1; // per frame
    float fallMaxSpeed = 14;
    float fallLockCountDown = 0.05f; // on the cell that a piece starts to fall from
    float fallFinishShake = 0.1f;    // speed of the landing animation per unit of falling speed

    float waveScale = 1;
    float waveSpeed = 10;

    // The corners of flight curves, in cells from the start.
    float missleCornerWidthScale = 6;
    float missleCornerHeightScale = 4;
    float missleFlyTimeCost = 3.5f;
    float targetCornerWidthScale = 5;
    float targetCornerHeightScale = 2;
    float targetFlyTimeCost = 3;
    float targetCornerScale = 1.5f;
    float targetCornerAngle = -5;

    float syntheticSpeed = 10;            // of a piece sliding into a new special piece
    float itemDestroyLockGridFall = 0.3f; // fall lock after a match
    float propReactLockGridFall = 0.55f;  // fall lock after a blast

    float exchangeBallStagger = 0.1f;
    float exchangeBallShootSpeed = 5;
    float exchangeBallChangeDelay = 1.35f; // until the special pieces made by a colour ball fire
    float roadMoveSpeed = 5;
    float ruinBallReactionDelay = 3.5f;

    // Score multipliers from the first cascade on.
    float combo2ScoreMultiple = 1.5f;
    float combo3ScoreMultiple = 2;
    float combo4ScoreMultiple = 2.5f;
    float combo5ScoreMultiple = 3;
    float movesChangeScore = 1300; // for each move left at the win

    // The corner of the curve on which a target or a booster flies.
    engine::Vec2 TargetCorner(engine::Vec2 start, engine::Vec2 end) const;
};

} // namespace EliminateModule
