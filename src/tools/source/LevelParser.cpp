/*
 * Takes a level's source apart by walking a table that says, for each section, where to look and
 * which members to fill. `Initialize` reads the file and hands its text to `Parse`, which cuts out
 * the sections one after another and turns the drawings among them into matrices. Inner sections
 * are read from members that earlier rows have filled.
 */
#include "tools/source/LevelParser.h"

#include "board/model/level/EliminateConst.h"
#include "tools/source/Key.h"

namespace EliminateModule::LevelConversion {

namespace {

using P = LevelParser;

// Member pointers tie a key to the text it is cut from, the text it fills and, for a drawing, its
// matrix. A null `matrix` leaves the section as text; an empty `separator` reads one character to
// a cell.
struct Section {
    std::string_view key;
    Text P::* within;
    Text P::* text;
    TextMatrix P::* matrix = nullptr;
    std::string_view separator = "";
    const char* blank = "0";
};

// Order matters: `screen` and `help` must stand above the rows that look within them, or those
// would search text not yet filled or left from an earlier parse.
constexpr Section Sections[] = {
    {Key::screen, &P::allStr, &P::screenStr},
    {Key::config, &P::allStr, &P::configStr},
    {Key::radio, &P::allStr, &P::radioStr},
    {Key::radio_egg, &P::allStr, &P::radioEggStr},
    {Key::radio_egg_good, &P::allStr, &P::radioEggGoodStr},
    {Key::target, &P::allStr, &P::targetStr},
    {Key::help, &P::allStr, &P::helpStr},
    {Key::_new, &P::screenStr, &P::newStr},
    {Key::from, &P::screenStr, &P::fromStr},
    {Key::exit, &P::screenStr, &P::mapExitStr},
    {Key::bar, &P::screenStr, &P::barStr},
    {Key::road, &P::screenStr, &P::roadStr},
    {Key::map, &P::screenStr, &P::mapStr, &P::mapMatrix},
    {Key::footcloth, &P::screenStr, &P::footclothStr, &P::footclothMatrix},
    {Key::symbol, &P::screenStr, &P::symbolStr, &P::symbolMatrix, ",", "*"},
    {Key::tool, &P::screenStr, &P::toolStr, &P::toolMatrix, ","},
    {Key::timer, &P::screenStr, &P::timerStr, &P::timerMatrix, ","},
    {Key::jelly, &P::screenStr, &P::jellyStr, &P::jellyMatrix},
    {Key::jelly_bear, &P::screenStr, &P::jellyBearStr, &P::jellyBearMatrix},
    {Key::oil, &P::screenStr, &P::oilStr, &P::oilMatrix},
    {Key::_lock, &P::screenStr, &P::lockStr, &P::lockMatrix},
    {Key::factory_symbol, &P::screenStr, &P::factoryStr, &P::factorySymbolMatrix, "", "Z"},
    {Key::stone_0_color, &P::screenStr, &P::stone0ColorStr, &P::stone0ColorMatrix, "", "Z"},
    {Key::hardstone, &P::screenStr, &P::hardstoneStr, &P::hardStoneMatrix},
    {Key::firefly, &P::screenStr, &P::fireflyStr, &P::fireFlyMatrix},
    {Key::move_static_stone, &P::screenStr, &P::moveStaticStoneStr, &P::moveStaticStoneMatrix},
    {Key::havechocolate, &P::screenStr, &P::haveChocolateStr, &P::haveChocolateMatrix},
    {Key::moveoil, &P::screenStr, &P::moveOilStr, &P::moveOilMatrix},
    {Key::help_screen, &P::helpStr, &P::helpScreenStr, &P::helpScreenMatrix},
    {Key::help_points, &P::helpStr, &P::helpPointStr, &P::helpPointMatrix},
};

} // namespace

void LevelParser::Initialize() {
    Parse(ConfigReader::ReadConfig(levelPath));
}

void LevelParser::Parse(Text text) {
    allStr = std::move(text);
    for (const Section& section : Sections) {
        // Absent sections are assigned too, so a second parse leaves nothing of the first behind.
        this->*section.text = ConfigReader::ReadKey(this->*section.within, section.key);
        // Runs for an absent drawing as well, giving a full-sized matrix of `blank` that can be
        // indexed without a check.
        if (section.matrix)
            this->*section.matrix =
                ConfigReader::ParseMatrix(this->*section.text, EliminateConst::MAX_GRID_HEIGHT,
                                          EliminateConst::MAX_GRID_WIDTH, section.separator, section.blank);
    }
}

} // namespace EliminateModule::LevelConversion
