/*
 * Numbers every item kind and provides the arithmetic and range tests that the rest of the code
 * uses on those numbers. Families are handled as runs, by a first and a last kind, so the order of
 * the list matters as much as the values. A kind inserted in the middle would shift its followers
 * up to the next spelled-out value and make two kinds share a number. ITEM_TYPE_COUNT is taken
 * from the last kind and sizes tables indexed by kind, so it must name the new last kind if the
 * list grows.
 */
#pragma once

#include "engine/core/NamedEnum.h"

#include <array>

namespace EliminateModule {

// Every kind of thing that can lie on the board or be counted as a target. Level files store the numbers and asset
// names are formed from the names, so neither may change. Every tenth value is spelled out as a landmark.
// clang-format off
NAMED_ENUM(EliminateItemType,
    None = 0, Match1, Match2, Match3, Match4, Match5, Match6, Missle, Vertical, Horizon, Bomb = 10, Exchange, Grass,
    ClapBoard, Virus, Shooter, Scallop, VirusSpawner, DevilAngel, Filth, Train = 20, TrainTail, Hat, All, DoughNut,
    Cookie, TargetBox0, TargetBox1, TargetBear, UnderIce, Letter = 30, Locker, Linker, LinkListener, Step1, Step2,
    Step3, Step4, Step5, Collector, MysteryBag = 40, Generator5, PlaceHolder, Random, DoughNut1, TrainTarget,
    ObstacleFive, ObstacleFour, ObstacleThree, ObstacleTwo, ObstacleOne = 50, Cookie1, UnderIce1, Locker1,
    Letter1x2, Letter2x4, Letter3x6, Letter2x1, Letter4x2, Letter6x3, Generator1 = 60, Generator2, Generator3,
    Generator4, TargetDog, MoveBox1, MoveBox2, MoveBox3, MoveBox4, MoveBox5, DogBox1 = 70, DogBox2, DogBox3,
    DogBox4, DogBox5, DyeBag, CoverIce1, CoverIce2, CoverGrass, DyeOnlyBag, DyeOnlyBag1 = 80, DyeOnlyBag2,
    DyeOnlyBag3, DyeOnlyBag4, DyeOnlyBag5, DyeOnlyBag6, Missle1, Missle2, Missle3, Missle4, Missle5 = 90, Missle6,
    Vertical1, Vertical2, Vertical3, Vertical4, Vertical5, Vertical6, Horizon1, Horizon2, Horizon3 = 100, Horizon4,
    Horizon5, Horizon6, Bomb1, Bomb2, Bomb3, Bomb4, Bomb5, Bomb6, ReinforcedBomb = 110, MatchStep1_5, MatchStep2_5,
    MatchStep3_5, MatchStep4_5, MatchStep5_5, MatchStep6_5, MoveStone1, MoveStone2, MoveStone3, MoveStone4 = 120,
    MoveStone5, Virus1, Oil1, Oil2, RandomEgg1, RandomEgg2, RandomEgg3, RandomEgg4, RandomEgg5, RandomEgg6 = 130,
    CountdownBomb1_5, CountdownBomb1_10, CountdownBomb1_15, CountdownBomb1_20, CountdownBomb1_25, CountdownBomb1_30,
    CountdownBomb2_5, CountdownBomb2_10, CountdownBomb2_15, CountdownBomb2_20 = 140, CountdownBomb2_25,
    CountdownBomb2_30, CountdownBomb3_5, CountdownBomb3_10, CountdownBomb3_15, CountdownBomb3_20, CountdownBomb3_25,
    CountdownBomb3_30, CountdownBomb4_5, CountdownBomb4_10 = 150, CountdownBomb4_15, CountdownBomb4_20,
    CountdownBomb4_25, CountdownBomb4_30, CountdownBomb5_5, CountdownBomb5_10, CountdownBomb5_15, CountdownBomb5_20,
    CountdownBomb5_25, CountdownBomb5_30 = 160, CountdownBomb6_5, CountdownBomb6_10, CountdownBomb6_15,
    CountdownBomb6_20, CountdownBomb6_25, CountdownBomb6_30, Ghost, BigCake, BigCakeListener1,
    BigCakeListener2 = 170, BigCakeListener3, BigCakeListener4, FireFly, Letter4x8, Letter8x4, Obstacle2One,
    HardStone1, HardStone2, HardStone3, LuckyBox1 = 180, LuckyBox2, LuckyBox3, LuckyBox4, LuckyBox5, LuckyBox6,
    MoveStaticStone1, MoveStaticStone2, MoveStaticStone3, MoveStaticStone4, MoveStaticStone5 = 190, UseProp,
    CountdownBomb1_17, CountdownBomb2_17, CountdownBomb3_17, CountdownBomb4_17, CountdownBomb5_17,
    CountdownBomb6_17, LineBomb, TrippleMissle, Cross = 200, LineMissle, BigBomb, BombMissle, RuinBall, MissleBall,
    LineBall, BombBall, Line, CountdownBomb1_12, CountdownBomb2_12 = 210, CountdownBomb3_12, CountdownBomb4_12,
    CountdownBomb5_12, CountdownBomb6_12, ObstacleOne1, ObstacleTwo1, ObstacleThree1, ObstacleFour1, ObstacleFive1,
    ObstacleOne2 = 220, ObstacleTwo2, ObstacleThree2, ObstacleFour2, ObstacleFive2, ObstacleOne3, ObstacleTwo3,
    ObstacleThree3, ObstacleFour3, ObstacleFive3, ObstacleOne4 = 230, ObstacleTwo4, ObstacleThree4, ObstacleFour4,
    ObstacleFive4, ObstacleOne5, ObstacleTwo5, ObstacleThree5, ObstacleFour5, ObstacleFive5, ObstacleOne6 = 240,
    ObstacleTwo6, ObstacleThree6, ObstacleFour6, ObstacleFive6, UnderVirus, FruitBowl, FruitBowlListener);
// clang-format on

inline constexpr int ITEM_TYPE_COUNT = static_cast<int>(EliminateItemType::FruitBowlListener) + 1;

// Kept in number order, so the entry at index i equals `Match1 + i`.
inline constexpr std::array MATCH_COLOURS{EliminateItemType::Match1, EliminateItemType::Match2,
                                          EliminateItemType::Match3, EliminateItemType::Match4,
                                          EliminateItemType::Match5, EliminateItemType::Match6};

// The members of a family are numbered consecutively: `Bomb1 + 2` is `Bomb3`, and `Bomb3 - Bomb1` is 2.
constexpr EliminateItemType operator+(EliminateItemType kind, int steps) {
    // Nothing checks that the result is still in the family or has a name: `Bomb6 + 1` is
    // `ReinforcedBomb`. Callers have to keep `steps` within the run.
    return static_cast<EliminateItemType>(static_cast<int>(kind) + steps);
}
constexpr int operator-(EliminateItemType kind, EliminateItemType first) {
    // Negative when `kind` comes before `first`, so test the range before using the result as an
    // index. Across neighbouring families it simply counts on: `Horizon2 - Vertical1` is 99 - 92 =
    // 7.
    return static_cast<int>(kind) - static_cast<int>(first);
}

constexpr bool IsBetween(EliminateItemType kind, EliminateItemType first, EliminateItemType last) {
    // Both ends are included. If `first` has the higher number, no kind is ever between them.
    return kind >= first && kind <= last;
}

constexpr bool IsColour(EliminateItemType kind) {
    // True for the numbers 1 to 6 only. `None` (0) and `Missle` (7) lie just outside, and coloured
    // special pieces such as `Bomb1` (104) do not count, nor does `Random` (43).
    return kind >= EliminateItemType::Match1 && kind <= EliminateItemType::Match6;
}

// A run of consecutive kinds, for tables.
struct ItemTypeRange {
    EliminateItemType first;
    // Lets a table write `{Bomb}` for a single kind. The default reads `first`, so `first` must
    // stay declared before it.
    EliminateItemType last = first;

    // A run may span several families: `Vertical1` to `Horizon6` holds the twelve kinds from 92 to
    // 103.
    constexpr bool Contains(EliminateItemType kind) const { return IsBetween(kind, first, last); }
};

} // namespace EliminateModule
