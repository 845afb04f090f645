/*
 * Two tables of pairs drive the translation both ways: each public function picks a table and a
 * target type, and Translate searches it. A pair added to a table therefore serves both
 * directions.
 */
#include "shell/tools/EnumTranlater.h"

#include "board/model/boosters/EliminatePrePropData.h"
#include "board/model/level/EliminateEnums.h"
#include "economy/inventory/KnapItemType.h"

namespace PublicTools_Kelvast::EnumTranlater {

namespace {

constexpr std::pair<KnapItemType, PrePropType> PreProps[] = {{KnapItemType::PreBomb, PrePropType::Bomb},
                                                             {KnapItemType::PreHor, PrePropType::Line},
                                                             {KnapItemType::PreSame, PrePropType::Exchange}};
constexpr std::pair<KnapItemType, PropType> Props[] = {{KnapItemType::InHammer, PropType::Hammer},
                                                       {KnapItemType::InCross, PropType::Cross}};

// Picks the side of a pair by its type, so the two types must differ. InCross passes the first
// pair of Props, matches the second and gives Cross. The first match wins, so a kind repeated on
// one side would not translate back from its later pair.
template <class To, class From>
To Translate(const auto& pairs, From from) {
    for (const auto& pair : pairs)
        if (std::get<From>(pair) == from)
            return std::get<To>(pair);
    // Every target enum needs a None for this.
    return To::None;
}

} // namespace

PrePropType KnapItemType2PrePropType(KnapItemType type) {
    return Translate<PrePropType>(PreProps, type);
}
KnapItemType PrePropType2KnapItemType(PrePropType type) {
    return Translate<KnapItemType>(PreProps, type);
}
PropType KnapItemType2PropType(KnapItemType type) {
    return Translate<PropType>(Props, type);
}
KnapItemType PropType2KnapItemType(PropType type) {
    return Translate<KnapItemType>(Props, type);
}

} // namespace PublicTools_Kelvast::EnumTranlater
