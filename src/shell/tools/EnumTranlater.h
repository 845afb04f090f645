// Conversions between the inventory's item kinds and the board's booster kinds. What has no counterpart becomes None.
#pragma once

namespace EliminateModule {
enum class PrePropType;
enum class PropType;
} // namespace EliminateModule

namespace Tessel::Framework::MatchGame {
enum class KnapItemType;
}

namespace PublicTools_Kelvast::EnumTranlater {

using EliminateModule::PrePropType;
using EliminateModule::PropType;
using Tessel::Framework::MatchGame::KnapItemType;

PrePropType KnapItemType2PrePropType(KnapItemType type);
KnapItemType PrePropType2KnapItemType(PrePropType type);
PropType KnapItemType2PropType(KnapItemType type);
KnapItemType PropType2KnapItemType(PropType type);

} // namespace PublicTools_Kelvast::EnumTranlater
