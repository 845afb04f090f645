#pragma once

#include "board/model/level/EliminateEnums.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace EliminateModule {

// One value for each life of an item, the last life first. A list that is too short repeats its final value, so a
// single entry serves all lives; an empty one gives `None`, 0 or false.
template <class Value>
class PerLife {
public:
    static PerLife FromJson(const engine::Source& source) {
        PerLife list;
        source.ReadInto(list.values);
        return list;
    }

    int Size() const { return static_cast<int>(values.size()); }
    Value operator[](int life) const { return values.empty() ? Value() : values[std::clamp(life, 0, Size() - 1)]; }

private:
    std::vector<Value> values;
};

// How a kind of item behaves: the fields of its template, which never change during play.
struct EliminateItemTraits {
    using Kind = EliminateItemType;

    void Describe(engine::Fields& fields);

    Kind itemType = Kind::Match1;
    Kind originType = Kind::None;    // what it counts as in score and statistics, when that is not its own kind
    Kind matchItemType = Kind::None; // the colour it matches as, when that is not its own kind
    EliminateLayer layer = EliminateLayer::Middle;

    int totalLifeCount = 1;
    bool oneType = false;                // every life behaves and looks like life 0
    bool customLife = false;             // a level may set the lives it starts with
    bool enableLifeLoop = false;         // a hit at life 0 restores all lives instead of killing it
    bool countLifeFromListeners = false; // a controller has as many lives as its parts together
    int totalCountDownLife = -1;         // the moves until a countdown item goes off

    PerLife<Kind> destroyRestrictType; // the destroyer that it accepts: `All`, one kind, or `None`
    PerLife<Kind> matchInfluence;      // the colour whose match next door hits it, or `All`
    PerLife<Kind> propInfluence;       // the same for a special piece that fires next door
    PerLife<Kind> targetType;          // the level target that the life counts for
    PerLife<bool> enableTargetFly;
    PerLife<bool> stopLineInfluence;
    PerLife<bool> freezeGrassSpread;
    PerLife<int> stepAdd; // moves that the player gains
    PerLife<int> score;
    PerLife<engine::Sprite> lifeSprites;

    std::vector<Kind> itemDestroyInfluence; // it is hit whenever one of these is destroyed, anywhere
    std::vector<Kind> lifeDestroyTypes;     // for each shown part of a controller, the hit that removes it
    Kind destroyTargetType = Kind::None;    // the target that it produces when it goes or its lives loop

    // What it can do itself, and what it forbids the piece under it or its whole cell.
    bool enableMatch = false;
    bool freezeMatch = false;
    bool enableSwitch = false;
    bool freezeSwitch = false;
    bool enableFall = false;
    bool freezeFall = false;
    bool enableWave = false;
    bool freezeWave = false;
    bool freezeDoubleTap = false;
    bool freezeVirusSpread = false;

    bool ignoreCover = false;           // hits reach it through whatever lies above
    bool enableGrassSpread = false;     // it is grass
    bool enableGenerateItem = false;    // a generated item may replace it
    bool enableSyntheticMove = false;   // it slides into the special piece that its match makes
    bool enableSpreadInfluence = false; // a blast that reaches it also shakes its neighbours
    bool enableSecondDestroy = false;   // it passes a hit on to the layer below
    bool enableFlyShake = false;        // it shakes before it flies to its target
    bool enableDye = false;             // it takes the colour of the first hit
    bool isRigShow = false;             // its picture is a skeletal animation that always plays
    bool isPositive = true;             // devils eat positive items, missiles and angels prefer the others

    bool isDevil = false;                                            // a devil-angel's first face
    EliminateGridDirection direction = EliminateGridDirection::None; // a shooter's first facing
    int interactionCountDown = 0;                                    // the moves until a virus spawner opens
};

} // namespace EliminateModule
