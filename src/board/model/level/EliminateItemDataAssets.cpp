// Where the templates of each item kind are found.
#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateItemData.h"

#include <algorithm>
#include <cctype>

namespace EliminateModule {
namespace {

using namespace EliminateConst;
using enum EliminateItemType;

// Ties a run of consecutively numbered kinds to the folder that holds their templates.
struct FamilyFolder {
    ItemTypeRange kinds;
    Path folder;
};

// Searched from the top, so the first run that contains a kind decides. Bounds must rise in
// number, not in name: `ObstacleFive` is 46 and `ObstacleOne` is 50, so that run starts with Five,
// and the swapped pair would match nothing. An entry with one kind covers just that kind.
constexpr FamilyFolder FOLDERS[] = {
    {{Match1, Match6}, ITEM_MATCH1},
    {{Missle}, ITEM_MISSLE},
    {{Missle1, Missle6}, ITEM_MISSLE},
    {{Vertical, Horizon}, ITEM_LINE},
    {{Vertical1, Horizon6}, ITEM_LINE},
    {{Line}, ITEM_LINE},
    {{Bomb}, ITEM_BOMB},
    {{Bomb1, Bomb6}, ITEM_BOMB},
    {{Exchange}, ITEM_EXCHANGE},
    {{Grass}, ITEM_GRASS},
    {{ClapBoard}, ITEM_CLAPBOARD},
    {{Virus}, ITEM_VIRUS},
    {{Virus1}, ITEM_VIRUS},
    {{VirusSpawner}, ITEM_VIRUSSPAWNER},
    {{DoughNut}, ITEM_DOUGHNUT},
    {{DoughNut1}, ITEM_DOUGHNUT},
    {{UnderIce}, ITEM_UNDERICE},
    {{UnderIce1}, ITEM_UNDERICE},
    {{Letter}, ITEM_LETTER},
    {{Locker}, ITEM_LOCKER},
    {{Locker1}, ITEM_LOCKER},
    {{PlaceHolder}, ITEM_PLACEHOLDER},
    {{ObstacleFive, ObstacleOne}, ITEM_OBSTACLE},
    {{Generator3}, ITEM_GENERATOR3},
    {{CoverIce1, CoverIce2}, ITEM_COVERICE},
    {{MatchStep1_5, MatchStep6_5}, ITEM_MATCH_STEP_5},
    {{MoveStone1, MoveStone5}, ITEM_MOVE_STONE},
    {{Oil1, Oil2}, ITEM_OIL},
    {{RandomEgg1, RandomEgg6}, ITEM_RANDOM_EGG},
    {{CountdownBomb1_5, CountdownBomb6_30}, ITEM_COUNTDOWN_BOMB_ROOT},
    {{CountdownBomb1_17, CountdownBomb6_17}, ITEM_COUNTDOWN_BOMB_ROOT},
    {{CountdownBomb1_12, CountdownBomb6_12}, ITEM_COUNTDOWN_BOMB_ROOT},
    {{Ghost}, ITEM_GHOST},
    {{BigCake, BigCakeListener4}, ITEM_BIG_CAKE},
    {{FireFly}, ITEM_FIREFLY},
    {{Obstacle2One}, ITEM_OBSTACLE_2_ONE},
    {{HardStone1, HardStone3}, ITEM_HARDSTONE},
    {{LuckyBox1, LuckyBox6}, ITEM_LUCKY_BOX},
    {{MoveStaticStone1, MoveStaticStone5}, ITEM_MOVE_STATIC_STONE},
    {{ObstacleOne1, ObstacleFive1}, ITEM_COLOR_OBSTACLE_1},
    {{ObstacleOne2, ObstacleFive2}, ITEM_COLOR_OBSTACLE_2},
    {{ObstacleOne3, ObstacleFive3}, ITEM_COLOR_OBSTACLE_3},
    {{ObstacleOne4, ObstacleFive4}, ITEM_COLOR_OBSTACLE_4},
    {{ObstacleOne5, ObstacleFive5}, ITEM_COLOR_OBSTACLE_5},
    {{ObstacleOne6, ObstacleFive6}, ITEM_COLOR_OBSTACLE_6},
    {{UnderVirus}, ITEM_UNDER_VIRUS},
    {{FruitBowl, FruitBowlListener}, ITEM_FRUIT_BOWL},
};

// In the order of the kinds `Vertical1` to `Bomb6`.
constexpr Path COLOURED_PARTICLES[] = {
    PARTICLE_VERTICAL1, PARTICLE_VERTICAL2, PARTICLE_VERTICAL3, PARTICLE_VERTICAL4, PARTICLE_VERTICAL5,
    PARTICLE_VERTICAL6, PARTICLE_HORIZON1,  PARTICLE_HORIZON2,  PARTICLE_HORIZON3,  PARTICLE_HORIZON4,
    PARTICLE_HORIZON5,  PARTICLE_HORIZON6,  PARTICLE_BOMB1,     PARTICLE_BOMB2,     PARTICLE_BOMB3,
    PARTICLE_BOMB4,     PARTICLE_BOMB5,     PARTICLE_BOMB6,
};

// Maps a run of kinds to the single kind that stands for them.
struct FamilyOrigin {
    ItemTypeRange kinds;
    EliminateItemType origin;
};

// Origins are not listed themselves, because GetOriginType returns a kind it does not find here
// unchanged. The origin need not have the lowest number: `Cookie` (25) leads to `Cookie1` (51),
// while `Virus1` leads to `Virus`.
constexpr FamilyOrigin ORIGINS[] = {
    {{Cookie}, Cookie1},
    {{UnderIce}, UnderIce1},
    {{Locker}, Locker1},
    {{TargetBox1}, TargetBox0},
    {{Step5}, Step1},
    {{ObstacleFive, ObstacleTwo}, ObstacleOne},
    {{MoveBox2, MoveBox5}, MoveBox1},
    {{DogBox2, DogBox5}, DogBox1},
    {{CoverIce2}, CoverIce1},
    {{MoveStone2, MoveStone5}, MoveStone1},
    {{Virus1}, Virus},
    {{Oil2}, Oil1},
    {{HardStone2, HardStone3}, HardStone1},
};

// The paths of all kinds for one prefix, built once because items ask for theirs whenever they are made.
class PathTable {
public:
    // Makes one path per kind number from folder, prefix, lower-case enum name and extension. With
    // the prefix "/fly_", `Bomb1` gives its folder followed by "/fly_bomb1" and the extension.
    // Renaming a kind therefore changes the file that is looked for.
    explicit PathTable(std::string_view prefix) {
        for (int number = 0; number < ITEM_TYPE_COUNT; ++number) {
            const auto kind = static_cast<EliminateItemType>(number);
            std::string name(engine::EnumName(kind));
            // The parameter is `unsigned char` because `std::tolower` is undefined for negative
            // values other than EOF.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            paths[number] = EliminateItemData::GetItemAssetBasePath(kind).append(prefix) + name + TEMPLATE_EXTENSION;
        }
    }

    // A number outside the table throws `std::out_of_range`; a negative one turns into a huge
    // index and throws as well.
    const std::string& operator[](EliminateItemType kind) const { return paths.at(static_cast<std::size_t>(kind)); }

private:
    std::array<std::string, ITEM_TYPE_COUNT> paths;
};

} // namespace

std::string EliminateItemData::GetItemAssetBasePath(EliminateItemType kind) {
    for (const auto& [kinds, folder] : FOLDERS)
        if (kinds.Contains(kind))
            return folder;
    return {};
}

const std::string& EliminateItemData::GetItemAssetPath(EliminateItemType kind) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The three functions below do the same with their own prefix and table.
    static const PathTable paths("/");
    return paths[kind];
}

const std::string& EliminateItemData::GetFlyItemName(EliminateItemType kind) {
    static const PathTable paths("/fly_");
    return paths[kind];
}

const std::string& EliminateItemData::TargetPath(EliminateItemType kind) {
    static const PathTable paths("/target_");
    return paths[kind];
}

const std::string& EliminateItemData::GetItemCrushEffectAssetPath(EliminateItemType kind) {
    static const PathTable paths("/crusheffect_");
    return paths[kind];
}

std::string EliminateItemData::GetParticleName(EliminateItemType kind) {
    switch (kind) {
    case Vertical: return PARTICLE_VERTICAL;
    case Horizon: return PARTICLE_HORIZON;
    case Bomb: return PARTICLE_BOMB;
    // `Vertical1` to `Bomb6` are 18 consecutive kinds, 92 to 109, so one subtraction gives the
    // table index: `Bomb3` is 106, and 106 - 92 = 14 selects PARTICLE_BOMB3. The range check must
    // come first, as other kinds would index outside the table.
    default: return IsBetween(kind, Vertical1, Bomb6) ? COLOURED_PARTICLES[kind - Vertical1] : "";
    }
}

EliminateItemType EliminateItemData::GetOriginType(EliminateItemType kind) {
    constexpr int timersPerColour = CountdownBomb2_5 - CountdownBomb1_5;
    if (IsBetween(kind, CountdownBomb1_5, CountdownBomb6_30))
        return CountdownBomb1_5 + (kind - CountdownBomb1_5) / timersPerColour * timersPerColour;
    // These two runs have one kind per colour, so the offset is the colour itself and is scaled up
    // to the groups of six. `CountdownBomb3_17` has offset 2, and 131 + 12 = 143 is
    // `CountdownBomb3_5`.
    for (const auto firstColour : {CountdownBomb1_17, CountdownBomb1_12})
        if (IsBetween(kind, firstColour, firstColour + 5))
            return CountdownBomb1_5 + (kind - firstColour) * timersPerColour;
    for (const auto& [kinds, origin] : ORIGINS)
        if (kinds.Contains(kind))
            return origin;
    // Origins end up here too, so asking for the origin of an origin changes nothing.
    return kind;
}

} // namespace EliminateModule
