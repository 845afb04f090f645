/*
 * Finds the hit sound of an item kind by walking a table of kinds from the top, and answers `None`
 * when no entry holds the kind.
 */
#include "board/presentation/sound/EliminateSoundType.h"

namespace EliminateModule {

EliminateSoundType SoundOf(EliminateItemType kind) {
    using enum EliminateItemType;
    using Sound = EliminateSoundType;
    // An entry with two kinds stands for a range, such as `Step1` to `Step5`, so reordering the
    // item kinds can change which sound they get.
    static constexpr struct {
        ItemTypeRange kinds;
        Sound sound;
    } sounds[] = {
        {{ClapBoard}, Sound::Clapboard},
        {{Virus}, Sound::Virus},
        {{Train}, Sound::Train},
        {{DoughNut}, Sound::TargetCat},
        {{DoughNut1}, Sound::TargetCat},
        {{Cookie}, Sound::Cookie},
        {{Cookie1}, Sound::Cookie},
        {{MoveStone1, MoveStone5}, Sound::Cookie},
        {{UnderIce}, Sound::UnderIce},
        {{UnderIce1}, Sound::UnderIce},
        {{Letter}, Sound::Letter},
        {{Locker}, Sound::Locker},
        {{Locker1}, Sound::Locker},
        {{LinkListener}, Sound::Linker},
        {{Step1, Step5}, Sound::StepAdd},
        {{Collector}, Sound::Collector},
        {{MysteryBag}, Sound::MysteryBag},
        {{Generator5}, Sound::Generator},
        {{Generator1, Generator4}, Sound::Generator},
        {{ObstacleFive, ObstacleOne}, Sound::ObstacleFive},
        {{CoverIce1, CoverIce2}, Sound::CoverIce},
        {{FireFly}, Sound::FireflyHit},
    };
    // The first match wins: if two ranges ever overlap, the earlier entry decides.
    for (const auto& entry : sounds)
        if (entry.kinds.Contains(kind))
            return entry.sound;
    return Sound::None;
}

} // namespace EliminateModule
