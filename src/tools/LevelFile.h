#pragma once

#include "board/model/level/EliminateLevelCoverData.h"

#include <functional>

namespace EliminateModule {

// The text of a level file. Throws unless the game could read it back and build every variant.
std::string CheckedLevelText(const EliminateLevelCoverData& cover);
// Writes "<level>.txt". An existing file is only replaced by a complete, good one.
void WriteLevelFile(const std::string& folder, int level, const EliminateLevelCoverData& cover);

// Runs work on one input file. Whatever it logs or throws goes to the log under the file's name. False when there was
// an error.
bool ReportFaultsOf(const std::string& file, const std::function<void()>& work);

} // namespace EliminateModule
