#pragma once

#include "board/model/level/EliminateLevelCoverData.h"

namespace EliminateModule {

// Moves levels from the older JSON form ("7.json") to level files ("7.txt").
class LegacyLevels {
public:
    static constexpr int LastLevel = 150;

    LegacyLevels(std::string jsonFolder, std::string levelFolder)
        : jsonFolder(std::move(jsonFolder)), levelFolder(std::move(levelFolder)) {}

    // Converts every level that has a record. A faulty one is logged and leaves its old file alone. Gives the number
    // of files written.
    int ChangeLevelsDataToNewFormat() const;
    // Nothing for a level without a file, text or sub-levels.
    std::optional<EliminateLevelCoverData> LoadLevelData(int level) const;
    void SaveLevelData(int level, const EliminateLevelCoverData& levelCoverData) const;

private:
    std::string JsonFile(int level) const;

    std::string jsonFolder;
    std::string levelFolder;
};

} // namespace EliminateModule
