// The kinds that the editor offers.
#include "tools/editor/EliminateLevelEditorLogicer.h"

namespace EliminateModule {

namespace {

using Editor = EliminateLevelEditorLogicer;
using enum EliminateItemType;

// The ranges step through the enum's numeric values and include both ends, so renumbering an
// enumerator or slipping one in between changes what a range covers. Nothing is deduplicated:
// overlapping ranges would list a kind twice.
void Append(std::vector<EliminateItemType>& kinds, std::initializer_list<ItemTypeRange> ranges) {
    for (const auto [first, last] : ranges)
        for (auto kind = first; kind <= last; kind = kind + 1)
            kinds.push_back(kind);
}

std::vector<EliminateItemType> OfferedKinds() {
    std::vector<EliminateItemType> kinds;
    // clang-format off
    Append(kinds, {{Match1, Match6}, {Exchange}, {UnderIce}, {UnderIce1}, {Letter}, {Letter1x2, Letter6x3},
                   {Letter4x8, Letter8x4}, {DoughNut}, {Grass}, {Locker}, {Locker1}, {Virus}, {Virus1}, {Generator5},
                   {Generator4}, {Generator3}, {Generator2}, {Generator1}, {ObstacleFive, ObstacleOne},
                   {CoverIce1, CoverIce2}, {Missle1, Bomb6}, {MatchStep1_5, MoveStone5}, {Oil1, RandomEgg6}});
    for (int colour = 0; colour < 6; ++colour) {
        // Six consecutive kinds per colour begin at `five`, while two more stand in runs of their
        // own with one entry per colour. Colour 2 yields offsets 12 and 13 from
        // `CountdownBomb1_5`, `CountdownBomb1_12 + 2`, offset 14, `CountdownBomb1_17 + 2`, then
        // offsets 15 to 17.
        const auto five = CountdownBomb1_5 + colour * 6;
        Append(kinds, {{five, five + 1}, {CountdownBomb1_12 + colour}, {five + 2}, {CountdownBomb1_17 + colour},
                       {five + 3, five + 5}});
    }
    Append(kinds, {{Ghost, BigCake}, {FireFly}, {Obstacle2One, MoveStaticStone5}, {ObstacleOne1, FruitBowl}});
    // clang-format on
    return kinds;
}

std::vector<EliminateItemType> GeneratingKinds() {
    std::vector kinds{Generator5, Generator4, Generator3, Generator2, Generator1, MysteryBag};
    Append(kinds, {{RandomEgg1, RandomEgg6}, {LuckyBox1, LuckyBox6}});
    return kinds;
}

} // namespace

// These lists are filled during static initialization, so an initializer in another source file
// must not rely on them.
const std::vector<EliminateItemType> Editor::normalItemTypes = OfferedKinds();
const std::vector<EliminateItemType> Editor::canGenerateTypes = GeneratingKinds();

// Width comes first: `Letter2x4` is two columns wide and four rows high.
const std::map<EliminateItemType, Editor::BlockSize> Editor::letterSizeMap{
    {Letter1x2, {1, 2}}, {Letter2x4, {2, 4}}, {Letter3x6, {3, 6}}, {Letter4x8, {4, 8}},
    {Letter2x1, {2, 1}}, {Letter4x2, {4, 2}}, {Letter6x3, {6, 3}}, {Letter8x4, {8, 4}},
};
const std::map<EliminateItemType, Editor::BlockSize> Editor::moreGridTypes{{BigCake, {2, 2}}, {FruitBowl, {2, 2}}};

} // namespace EliminateModule
