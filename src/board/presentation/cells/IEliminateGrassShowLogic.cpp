/*
 * Answers, for three kinds of overlay, whether a grid holds that kind and which resource draws it.
 * Each `Exist` passes its question on to the grid and each `ResourceName` returns a constant, so
 * these objects hold no state of their own.
 */
#include "board/presentation/cells/IEliminateGrassShowLogic.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/level/EliminateConst.h"

namespace EliminateModule {

bool EliminateGrassShowLogic::Exist(EliminateGrid& grid) const {
    return grid.ExistGrass();
}

const char* EliminateGrassShowLogic::ResourceName() const {
    return EliminateConst::GRASS_SHOW;
}

bool EliminateVirusShowLogic::Exist(EliminateGrid& grid) const {
    return grid.ExistVirus();
}

const char* EliminateVirusShowLogic::ResourceName() const {
    return EliminateConst::VIRUS_SHOW;
}

bool EliminateUnderVirusShowLogic::Exist(EliminateGrid& grid) const {
    return grid.ExistUnderVirus();
}

const char* EliminateUnderVirusShowLogic::ResourceName() const {
    return EliminateConst::UNDER_VIRUS_SHOW;
}

} // namespace EliminateModule
