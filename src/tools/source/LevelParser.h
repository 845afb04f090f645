#pragma once

#include "tools/source/ConfigReader.h"

namespace EliminateModule::LevelConversion {

// One level's source, taken apart into its sections and its drawings of 9 by 9 cells.
struct LevelParser {
    explicit LevelParser(std::string levelPath) : levelPath(std::move(levelPath)) {}

    // Reads the file. A missing one reads as a source with nothing in it.
    void Initialize();
    void Parse(Text text);

    std::string levelPath;
    Text allStr, screenStr, configStr, radioStr, radioEggStr, radioEggGoodStr, targetStr, helpStr;

    // Lists of cells
    Text newStr, fromStr, mapExitStr, barStr, roadStr;

    // Drawings, as they are written and parsed
    Text mapStr, footclothStr, symbolStr, toolStr, timerStr, jellyStr, jellyBearStr, oilStr, lockStr, factoryStr,
        stone0ColorStr, hardstoneStr, fireflyStr, moveStaticStoneStr, haveChocolateStr, moveOilStr, helpScreenStr,
        helpPointStr;
    TextMatrix mapMatrix, footclothMatrix, symbolMatrix, toolMatrix, timerMatrix, jellyMatrix, jellyBearMatrix,
        oilMatrix, lockMatrix, factorySymbolMatrix, stone0ColorMatrix, hardStoneMatrix, fireFlyMatrix,
        moveStaticStoneMatrix, haveChocolateMatrix, moveOilMatrix, helpScreenMatrix, helpPointMatrix;
};

} // namespace EliminateModule::LevelConversion
