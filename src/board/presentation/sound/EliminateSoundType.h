#pragma once

#include "board/model/level/EliminateItemType.h"

namespace EliminateModule {

// clang-format off
NAMED_ENUM(EliminateSoundType,
    None, Background, Win, Lose, Refresh, BonusTime, Bonus, BonusMuch, ButtonClicked, Hammer,
    SwitchHand = 10, HeartBeat, SwitchFail, ItemSelected, Bomb, Missle, MissleHit, Exhange, ExhangeFade, ExchangeHit,
    Line = 20, Synthetic, Fall, Eliminate, ObstacleFive, TargetCat, Collector, Clapboard, Generator, Linker,
    Locker = 30, MysteryBag, StepAdd, Cookie, Letter, Virus, Train, TrainFly, VirusSpread, UnderIce,
    CoverIce = 40, FireflyHit, Combo, Combo1, Combo2, Combo3, Combo4, Combo5, PraiseCool, PraiseGenius,
    PraiseGood = 50, PraiseBigCool, PraiseSuperCool, MissionCompleted, PanelIn, PanelOut, EnergyAdd, EnergyPop,
    ScoreStar1 = 58, ScoreStar2, ScoreStar3);
// clang-format on

inline constexpr int SOUND_TYPE_COUNT = static_cast<int>(EliminateSoundType::ScoreStar3) + 1;

// The sound of a hit on an item of this kind; `None` for the many silent kinds.
EliminateSoundType SoundOf(EliminateItemType kind);

} // namespace EliminateModule
