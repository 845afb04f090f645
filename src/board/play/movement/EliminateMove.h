#pragma once

#include "board/model/BoardMatrix.h"
#include "board/model/level/EliminateConst.h"
#include "board/play/BoardListeners.h"
#include "board/rules/EliminateReactInfo.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <bitset>
#include <map>
#include <optional>

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace EliminateModule {

// Everything that travels on the board: falling pieces and the refill, flights, and the two highlights that help the
// player. The curves come with its template.
class EliminateMove : public engine::Component {
public:
    using Vec2 = engine::Vec2;

    // A quadratic curve.
    struct Path {
        Vec2 start;
        Vec2 corner;
        Vec2 end;
    };

    void Describe(engine::Fields& f) override;
    EliminateMove& InitialMove(ManagerHandle driver);

    // Falling

    // Every frame: runs the fall locks and, when one has run out or a check was asked for, starts every fall and
    // spawn that is possible.
    void CheckFalling();
    // Since the previous reading.
    bool IsSomethingFalling() { return std::exchange(isSomethingFalling, false); }
    // Sends the item off to its target counter when it stands at an exit that takes it.
    void TryExitMove(ItemHandle item);

    // Flights. They start at four times real speed and slow down, so a time cost of 3 takes about 0.86 s. One whose
    // object is destroyed or deactivated on the way ends without another word.

    engine::Routine BezierMove(ObjectHandle object, Path path, float timeCost, float delay, bool shouldRotate,
                               float cornerScale, FlightListener report);
    engine::Routine MissleBezierMove(ObjectHandle object, Path path, float timeCost, float delay, bool shouldRotate,
                                     FlightListener report);
    // Shakes on the spot first.
    engine::Routine ShakeFly(ObjectHandle object, float delay, float shakeTimeCost, float startAngle, Vec2 startScale,
                             float moveTimeCost, Path path, FlightListener report);
    // Spirals outwards, circles until it faces the end, and dashes there.
    static engine::Routine RotateFly(ObjectHandle object, float startRadians, Vec2 end, float speed, float delay,
                                     FlightListener report);

    // Highlights

    // Wiggles the pieces of a swap. A hint to tap is ignored; none only stops the one that is shown.
    void ShowHint(std::optional<EliminateHintInfo> hint, float delay);
    void HideHint();
    void ShowGridClickHint(GridHandle grid);
    void HideGridClickHint();

private:
    using Cells = std::bitset<EliminateConst::MAX_GRID_HEIGHT * EliminateConst::MAX_GRID_WIDTH>;

    // The cell that a falling piece enters next. Through a portal, it vanishes at one point and reappears at another.
    struct Step {
        GridHandle grid;
        std::optional<std::pair<Vec2, Vec2>> portal{};
    };
    struct Fall;

    void FloodSetWeight(const GridMatrix& grids);
    std::optional<Step> NextGridToFall(const EliminateItem& item) const;
    void StartFallFrom(const EliminateGrid& grid);
    void SpawnInto(EliminateGrid& grid);
    engine::Routine OneItemFall(ItemHandle lead, ItemList followers, Step first, bool isSpawned);
    void Enter(Fall& fall, EliminateGrid& grid);
    engine::Routine Travel(Fall* fall, Vec2 from, Vec2 to, float speedScale);
    bool IsStillIn(const Fall& fall, ItemHandle item) const;
    void Land(const Fall& fall, ItemHandle item) const;
    void ExitMove(EliminateItem& item, Vec2 exitPosition);

    static engine::Routine Fly(ObjectHandle object, Path path, engine::Curve progress, float timeCost, float timeScale,
                               std::function<void(Vec2 point, float rate)> pose, FlightListener report);

    engine::Routine ShowHintRoutine(EliminateHintInfo hint, float delay);
    engine::Routine ShowGridClickHintRoutine();

    ManagerHandle manager;
    // The cells that something falls straight into. No piece slides diagonally into one of those.
    Cells highWeights;
    bool isSomethingFalling = false;
    // The latest fall of each item. A pooled item may be destroyed and used again before its old fall has noticed.
    std::map<const EliminateItem*, int> fallOfItem;
    int fallCount = 0;

    engine::Curve missleZCurve;
    engine::Curve missleFlyCurve;
    engine::Curve targetFlyCurve;
    engine::Curve targetFlyAngle;
    engine::Curve shakeFlyRotate;
    engine::Curve shakeFlyRotate90;
    engine::Curve shakeFlyScale;

    engine::Curve hintScale;
    engine::Curve hintMove;
    engine::Curve hintRotation;
    engine::RoutineHandle hintRoutine;
    ItemList hintedItems;

    engine::Curve gridHintScale;
    engine::Gradient gridHintColors;
    engine::Handle<engine::SpriteRenderer> gridClickHintRenderer;
    engine::RoutineHandle clickHintRoutine;
};

} // namespace EliminateModule
