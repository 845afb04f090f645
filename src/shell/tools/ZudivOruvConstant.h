// The levels from which each booster is offered.
#pragma once

namespace PublicTools_Kelvast::ZudivOruvConstant {

inline constexpr int FrontProps_Hor_Enable = 21;
inline constexpr int FrontProps_Bomb_Enable = 30;
inline constexpr int FrontProps_Same_Enable = 35;
inline constexpr int InProps_Hammer_Enable = 9;
inline constexpr int InProps_Bomb_Enable = 17;

} // namespace PublicTools_Kelvast::ZudivOruvConstant
