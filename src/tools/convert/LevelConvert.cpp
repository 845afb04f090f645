/*
 * Runs the conversion of one level as a fixed sequence. The editor and the parser are set up
 * first; the Convert steps then return nothing and work through the parser, analyzer and editor
 * they share.
 */
#include "tools/convert/LevelConvert.h"

#include "engine/core/Log.h"
#include "tools/source/Key.h"

namespace EliminateModule::LevelConversion {

LevelConvert::LevelConvert(int level, std::string levelPath, ItemLayers itemLayers)
    : currentParseLevel(level), parser(std::move(levelPath)), analyzer(level), editor(std::move(itemLayers)) {}

// The order matters: a later step replaces what an earlier one put in the same layer, or builds on it.
const EliminateLevelData& LevelConvert::ToEliminateLevelData() {
    editor.InitialLevelData();
    parser.Initialize();

    ConvertConfig();
    ConvertRadio();
    ConvertMagicCharge();
    ConvertStarScores();
    ConvertMap();
    ConvertSpawners();
    ConvertPortals();
    ConvertBars();
    ConvertRoads();

    ConvertSymbols();
    ConvertGround();
    ConvertLetters();
    ConvertGrass();
    ConvertTools();
    ConvertTimers();
    CheckStoneColours();
    ConvertFactories();
    ConvertFireflies();
    ConvertStones();
    ConvertCovers();

    // The two flags are passed by value at this point, so a step that sets them has to run
    // earlier.
    ConvertEggs(parser.radioEggStr, Key::radio_tool_11, analyzer.HasRandomEgg);
    ConvertEggs(parser.radioEggGoodStr, Key::radio_tool_12, analyzer.HasLuckyBox);
    ConvertTargets();
    ConvertExits();
    ConvertTutorial();
    ConvertHideFile();
    // The reference points into this converter's own editor and must not outlive the converter.
    return editor.levelData;
}

void LevelConvert::Report(std::string_view section, std::string_view code) const {
    engine::Log::Error("Level[{0}]还没有处理symbol[{1}]中的code[{2}]", currentParseLevel, section, code);
}

LevelConvert::Kinds LevelConvert::FirstColours(const Kinds& kinds) const {
    // With colorCount at its initial 5, a list of six colours loses its last, while a list of one
    // kind stays whole. The minimum keeps the end iterator inside short lists.
    return {kinds.begin(), kinds.begin() + std::min<std::ptrdiff_t>(colorCount, std::ssize(kinds))};
}

void LevelConvert::RadioData::Append(const RadioData& more) {
    // Types and rates are appended in the same order, so a rate keeps the index of its type as
    // long as both lists are equally long.
    ItemTypes.insert(ItemTypes.end(), more.ItemTypes.begin(), more.ItemTypes.end());
    ItemRates.insert(ItemRates.end(), more.ItemRates.begin(), more.ItemRates.end());
    HasNormalMatchType |= more.HasNormalMatchType;
}

} // namespace EliminateModule::LevelConversion
