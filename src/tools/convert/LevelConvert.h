#pragma once

#include "tools/convert/LevelAnalyzer.h"
#include "tools/convert/SourceCodes.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"
#include "tools/source/LevelParser.h"

namespace EliminateModule::LevelConversion {

// Turns one level's source into a level record, by driving the editor model step by step. A setting without which
// there is no level throws; any other fault is logged, and the conversion goes on. Good for one conversion.
class LevelConvert {
public:
    static constexpr int MAGIC_CHARGE_NEED = 200;
    static constexpr int MAGIC_CHARGE_PRICE = 100;
    static constexpr int MAGIC_CHARGE_TOOL = 7;
    static constexpr int MAGIC_CHARGE_COLOR = 0;
    // The template that shows a tutorial step's text.
    static constexpr const char* DefaultDialog = "dialog";

    LevelConvert(int level, std::string levelPath, ItemLayers itemLayers);

    // The cells stay in the editor model until the caller flushes it.
    const EliminateLevelData& ToEliminateLevelData();
    // For a caller that adds targets of its own afterwards: a source without any is then no fault.
    void ExpectMoreTargets() { moreTargetsFollow = true; }

    // Adds the rule by which a planter gives four of that kind.
    void SetDefaultFactoryData(EliminateItemType mustType);

    static bool IsInvalidConfigString(const Text& text) { return !text || text->empty(); }
    static bool IsNormalMatchItem(EliminateItemType kind) { return IsColour(kind); }
    // -1 for a kind that is no colour.
    static int GetNormalMatchItemIndex(EliminateItemType kind) { return IsColour(kind) ? kind - Kind::Match1 : -1; }
    // The symbols of mould.
    static bool IsAfterOtherMiddleItemHandleSymbol(std::string_view symbol) {
        return symbol == "H" || symbol == "I" || symbol == "1001" || symbol == "1002";
    }

    const LevelParser& Parser() const { return parser; }
    const LevelAnalyzer& Analyzer() const { return analyzer; }
    EliminateLevelEditorLogicer& LevelLogicer() { return editor; }

private:
    using Kind = EliminateItemType;
    using Kinds = SourceCodes::Kinds;

    struct RadioData {
        Kinds ItemTypes;
        std::vector<int> ItemRates;
        bool HasNormalMatchType = false;

        void Append(const RadioData& more);
    };

    // Logs the code that the section holds and the converter can't use.
    void Report(std::string_view section, std::string_view code) const;
    Kinds FirstColours(const Kinds& kinds) const;

    // Settings and the board (ConvertBoard.cpp)
    void ConvertConfig();
    RadioData ToRadioData(const Text& section, const SourceCodes::KeyedKinds& radio);
    RadioData EqualColours() const;
    void ConvertRadio();
    void ConvertMagicCharge();
    void ConvertStarScores();
    void ConvertMap();
    void ConvertSpawners();
    void ConvertPortals();
    void ConvertBars();
    void ConvertRoads();

    // Items (ConvertItems.cpp)
    void ConvertSymbols();
    void ConvertGround();
    void ConvertLetters();
    void ConvertGrass();
    void ConvertTools();
    void ConvertTimers();
    void CheckStoneColours();
    void ConvertFactories();
    void ConvertFireflies();
    void ConvertStones();
    void ConvertCovers();
    void ConvertHideFile();
    std::optional<Kind> HardStoneKind(const std::string& value) const;
    void PlaceSpecial(int h, int w, const Kinds& kinds);
    void PlaceCover(int h, int w, Kind cover);

    // What the player is asked to do (ConvertGoals.cpp)
    void AppendGenerateData(const EliminateGenerateData& data);
    void ConvertEggs(const Text& section, std::string_view eggKey, bool coloursByDefault);
    void ConvertTargets();
    int CountOnBoard(const Kinds& kinds);
    void AddTarget(Kind kind, int count);
    void ConvertExits();
    void ConvertTutorial();

    int currentParseLevel;
    LevelParser parser;
    LevelAnalyzer analyzer;
    EliminateLevelEditorLogicer editor;
    int colorCount = 5;
    std::vector<EliminateTargetData> autoAddTargetList;
    bool moreTargetsFollow = false;
};

} // namespace EliminateModule::LevelConversion
