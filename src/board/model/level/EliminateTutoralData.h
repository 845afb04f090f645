#pragma once

#include "board/model/level/EliminateEnums.h"

#include <string>
#include <string_view>
#include <vector>

namespace EliminateModule {

// One step of a level's tutorial.
struct TutoralWave {
    // The cells that the player may touch, and those shown uncovered: rows and columns, pairwise.
    std::vector<int> interactGridsH{};
    std::vector<int> interactGridsW{};
    std::vector<int> showGridsH{};
    std::vector<int> showGridsW{};
    // The name of the dialog template; empty for none.
    std::string imageInfo{};
    // The key of the text, which is placed at the cell (`infoH`, `infoW`).
    std::string info{};
    bool isInOrder = false;
    bool enableTap = false;
    int infoW = 0;
    int infoH = 0;
    PropType uiProp = PropType::None;
};

struct EliminateTutoralData {
    std::vector<TutoralWave> waves{};

    // Refuses a dialog name that holds a separator, which would shift the fields behind it.
    static std::string ToTutoralString(const EliminateTutoralData& data, int depth);
    static EliminateTutoralData ToTutoralData(std::string_view text, int depth);
};

} // namespace EliminateModule
