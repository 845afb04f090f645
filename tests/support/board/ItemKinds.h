#pragma once

#include "board/model/level/EliminateItemType.h"

#include <vector>

namespace EliminateModule::test {

// Every kind that stands in a cell as an item of its own, and so has a template: those in a folder of their family, and
// those that content/mounts.json names one by one.
std::vector<EliminateItemType> KindsWithTemplates();

} // namespace EliminateModule::test
