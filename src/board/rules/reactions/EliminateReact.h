#pragma once

#include "board/model/BoardMatrix.h"
#include "board/rules/reactions/ReactionRanges.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <span>

namespace EliminateModule {

struct EliminateGenerateData;

// Carries out over time what the rules have decided: swaps, matches, special pieces, target flights, the turns of
// obstacles, reshuffles and boosters. It lives for one level, and its bodies are spread over files named by topic.
//
// A step without a delay runs inside the call that starts it, so reactions nest: a match may fire a special piece that
// sets off another before the match has returned.
class EliminateReact : public engine::Component {
public:
    using Kind = EliminateItemType;
    using Callback = std::function<void()>;

    EliminateReact& InitialReact(ManagerHandle driver);

    // Busy flags. Whatever is busy raises its flag on every frame and reading clears it, so each means "since the
    // previous reading".

    bool IsSomethingFlying() { return std::exchange(somethingFlying, false); }
    bool IsSwitching() { return std::exchange(switching, false); }
    bool IsSomthetingSynthetic() { return std::exchange(somethingSynthetic, false); }
    bool IsWinPropReact() { return std::exchange(isWinPropReact, false); }
    bool IsRefreshing(bool shouldReset) { return shouldReset ? std::exchange(isRefreshing, false) : isRefreshing; }

    // Shows a pooled effect that gives itself back when it ends; nothing for an empty path. The distances limit its
    // two beams.
    ObjectHandle ShowBaseParticle(std::string_view path, engine::Vec2 position, ObjectHandle hook = nullptr,
                                  float distance = -1, float oppositeDistance = -1);
    void DelayDoSomething(Callback action, float delay);

    // Moves. A stagger above 0 starts each record after a random delay up to it.

    // Moves only the pictures of the two pieces; one way, only the first.
    void Switch(GridHandle fromG, GridHandle toG, bool isUniDirection, float delay, Callback onComplete = {});
    void SyntheticReactions(const ReactList& matches, float stagger, Callback onComplete = {});
    void PropReactions(const ReactList& reacts, float stagger, Callback onComplete = {});
    // A swap that both makes a match and fires a special piece.
    void SyntheticAndPropReactions(const EliminateReactInfo& propReact, const EliminateReactInfo& match,
                                   Callback onComplete = {});
    // Fires the item if it is a special piece that does something alone.
    bool TryPropReaction(ItemHandle item);
    void StartBigCakeReaction(GridHandle cakeGrid, float delay, Callback onComplete = {});

    // Targets

    bool IsCollectTarget(ItemHandle item) const;
    ItemHandle GetTypeCollector(Kind kind) const;
    // Counts the life that the item has just lost. True when it flew off, to a collector or to the HUD.
    bool TryCollectTarget(ItemHandle item, int lostLife, bool showCrushEffect, int targetChange = -1);
    void ItemGenerateTarget(ItemHandle producer, Kind target);

    // Obstacles

    // Grass in any of the cells spreads to all that have no cover.
    void GrassSpread(const GridList& group);
    void VirusSpread(bool devours);
    void UnderVirusSpread();
    void SpreadOneInteractionDoneEvent();
    void Shoot(GridHandle shooterGrid, EliminateGridDirection direction);
    void DevilAngelMove(ItemHandle devilAngel);
    void VirusSpawn(ItemHandle spawner);

    // New items

    // Hits the items that react to the destruction of this kind.
    void OnOneItemDestroy(Kind destroyed);
    void GenerateItemsOnDestroy(ItemHandle destroyed, std::span<const EliminateGenerateData> rules);
    GridList GetCanGenerateGrids(GridHandle exclusiveGrid = nullptr) const;
    static Kind RandomGetItemType(std::span<const Kind> kinds, std::span<const int> weights);
    // Unless forced, only into an empty slot.
    void GenerateItemInGrid(GridHandle grid, Kind kind, bool forceGenerate);
    // Destroys whatever was in the new item's slot.
    void ReplaceItem(GridHandle grid, ItemHandle newItem);

    // Outside a normal move

    // Whether each special was placed; one without a cell is not.
    std::vector<bool> SetPreProps(const GridList& grids, std::span<const Kind> specials);
    void RefreshGrids(std::vector<EliminateRefreshInfo> moves);
    // Turns one remaining move into a special piece in each cell, and fires it.
    void SetInteractionToProps(const GridList& grids);
    bool TryHammerDestroyOneGridItem(GridHandle grid, bool shouldExecute);
    void CrossReaction(GridHandle grid);

private:
    // One flight of a collected item's picture.
    struct FlyInfo {
        Kind itemType = Kind::None;
        engine::Vec2 position{};
        float eulerAngle = 0;
        engine::Vec2 scale{1, 1};
        float delay = -1;
        int orderLayer = 0;
        bool isShakeFly = false;

        static FlyInfo From(ItemHandle item, Kind target, int orderLayer, float delay);
    };
    struct ColourBall;
    struct MatchClearing;
    struct Ripple;
    enum class Axis { Row, Column };

    const GridMatrix& Grids() const;
    EliminateReactInfo ReactionAlone(ItemHandle item) const;
    ItemHandle NewItem(Kind kind);
    ObjectHandle PlaceEffect(std::string_view path, engine::Vec2 position);
    ObjectHandle ShowEffectOf(Kind kind, engine::Vec2 position, float distance = -1, float oppositeDistance = -1);
    std::function<void(bool)> WhileFlying(Callback onArrival);
    static Callback AfterAll(std::size_t count, Callback onComplete);
    static float StaggerDelay(float stagger);
    static void Complete(const Callback& onComplete);
    engine::Routine DelayDoSomethingCor(Callback action, float delay);

    // EliminateReactDispatch.cpp
    engine::Routine SwitchTween(GridHandle fromG, GridHandle toG, bool isUniDirection, float delay,
                                Callback onComplete);
    void StartPropReaction(float delay, EliminateReactInfo react, Callback onComplete = {});
    engine::Routine DelayPropReaction(float delay, EliminateReactInfo react, Callback onComplete);
    void CarryOut(const EliminateReactInfo& react, Callback onComplete);
    void DestroyMixPropItem(ItemHandle item);
    void CollectReactionTarget(const EliminateReactInfo& react);

    // EliminateReactLinesAndBombs.cpp
    void LineReaction(Axis axis, const EliminateReactInfo& react);
    void FireLine(Axis axis, Kind colour, GridPlace centre, bool shouldPlaySound);
    float AddLineSide(EliminateReactionRangeInfo& area, GridPlace centre, EliminateGridDirection side) const;
    engine::Routine LineBombReaction(EliminateReactInfo react);
    void BombReaction(const EliminateReactInfo& react);
    void DoubleBombReaction(const EliminateReactInfo& react);
    void BigDoubleBombReaction(const EliminateReactInfo& react);
    void ExplodeBomb(ItemHandle bomb, EliminateReactType range);
    void Explode(GridHandle centre, EliminateReactType range);
    static void SetItemToDestroyOnFallFnished(ItemHandle item);

    // EliminateReactMissiles.cpp
    void MissleReaction(const EliminateReactInfo& react);
    void TrippleMissleReaction(const EliminateReactInfo& react);
    engine::Routine MisslesFlyReaction(GridHandle start, EliminateReactInfo react, bool spreadsGrass);
    void OneMissleFlyReaction(GridHandle start, int skin, std::function<void(GridHandle)> onArrival);
    void OnOneMissleFlyComplete(int skin, bool spreadsGrass, GridHandle target);
    void DropCargo(const EliminateReactInfo& react, bool spreadsGrass, GridHandle target);

    // EliminateReactColourBall.cpp
    void ExchangeBallReaction(const EliminateReactInfo& react, float stagger, Callback onShineComplete = {},
                              Callback onComplete = {});
    engine::Routine ExchangeBallShootReaction(std::shared_ptr<ColourBall> ball, ItemHandle piece, GridHandle end,
                                              float delay);
    void OnBeamArrived(ColourBall& ball, ItemHandle piece);
    ObjectHandle ShowShine(ItemHandle piece);
    void ConvertToSpecial(const ColourBall& ball, ItemHandle piece);
    void ExchangeDestroyItem(ItemHandle item);
    engine::Routine ExchangeDelayDestroyShine(std::shared_ptr<ColourBall> ball);
    bool DestroyShiningPiece(ItemHandle piece);
    engine::Routine DelayHideExchangeSelfEffect(ObjectHandle effect);
    engine::Routine RuinBallReaction(EliminateReactInfo react, float delay, Callback onComplete);
    engine::Routine BigCakeReaction(GridHandle cakeGrid, float delay, Callback onComplete);
    ItemList ItemsReachedEverywhere(Kind destroyer) const;
    void DestroyAll(const ItemList& items);

    // EliminateReactMatches.cpp
    engine::Routine DelaySyntheticReaction(float delay, EliminateReactInfo match, Callback onComplete);
    GridList DestroyMatchItems(const EliminateReactInfo& match);
    void DestroyMatchedItem(MatchClearing& clearing, ItemHandle item, int order);
    void CreateSpecial(const EliminateReactInfo& match);
    void DestroyInfluenceItems(const GridList& cleared, Kind colour);
    void DelaySyntheticGridsFall(const EliminateReactInfo& match, float delay);
    ItemHandle TryInstantiatePropGo(Kind special, Kind colour);
    void ShowSyntheticEffect(ItemHandle special);

    // EliminateReactAreas.cpp
    void SpreadPropEffect(const EliminateReactionRangeInfo& area, GridPlace centre, Kind special);
    void CountPropInfluencedGrids(std::vector<Ripple>& ripples, GridPlace centre, const AreaCell& source,
                                  const GridList& reached) const;
    engine::Routine DelayPropOneGridEffect(ItemList items, GridHandle grid, AreaCell cell, Kind special);
    void DestroyPropInfluenceGrids(GridHandle centre, Kind special);
    bool NormalDestroyItem(ItemHandle item, Kind hitKind);
    bool PropDestroyItem(ItemHandle item, Kind special);
    bool DestroyPropItem(ItemHandle special);
    void SpendSpecial(ItemHandle special);
    void FinishHit(ItemHandle item, int lostLife, bool showCrushEffect);
    void ShowHit(ItemHandle item);
    void PassHitOn(ItemHandle item);
    void SecondDestroy(ItemHandle item, GridHandle grid);

    // EliminateReactTargets.cpp
    bool TryFly(const FlyInfo& flight, bool mayFlyToHud);
    void CollectFlyReaction(const FlyInfo& flight, ItemHandle collector);
    void OnCollected(ItemHandle collector);
    void TargetFlyReaction(const FlyInfo& flight);
    ObjectHandle TakeFlyPicture(Kind kind);

    // EliminateReactObstacles.cpp
    GridHandle ChooseGrowthGrid(bool (EliminateGrid::*isInfected)() const, bool (EliminateGrid::*isOpen)() const) const;
    ItemHandle Grow(GridHandle grid, Kind kind);

    // EliminateReactGeneration.cpp
    void GenerateOneItemFly(Kind kind, engine::Vec2 start, GridHandle grid);
    void GenerateOneItem(Kind kind, GridHandle grid);

    // EliminateReactReshuffle.cpp and EliminateReactBonus.cpp
    engine::Routine Refreshing(std::vector<EliminateRefreshInfo> moves);
    engine::Routine DelayChangePropAndReaction(GridHandle grid, int specialIndex, float placingDelay,
                                               float firingDelay);

    // EliminateReactBoosters.cpp
    void HammerFireSpecial(ItemHandle item);
    void HammerDestroyNormalAction(ItemHandle item);

    ManagerHandle manager;
    bool somethingFlying = false;
    bool switching = false;
    bool somethingSynthetic = false;
    bool isRefreshing = false;
    bool isWinPropReact = false;
};

} // namespace EliminateModule
