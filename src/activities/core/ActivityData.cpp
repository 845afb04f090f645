/*
 * Fills an activity row from its table fields, then derives typed lists and a size from the raw
 * texts. Parse reads the strings that Describe has bound, so it has to run after them and again
 * whenever they change.
 */
#include "activities/core/ActivityData.h"

#include "activities/common/ActivityTools.h"
#include "engine/core/Strings.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::ParseNumbers;

namespace {

// "120*80" gives 120 by 80. A missing or unreadable side gives zero for both, never half a size.
Vec2 ParseIconSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, '*');
    const auto width = ParseFloat(sides[0]);
    const auto height = sides.size() > 1 ? ParseFloat(sides[1]) : std::nullopt;
    return width && height ? Vec2(*width, *height) : Vec2(0, 0);
}

} // namespace

void ActivityRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f("name", name);
    f("type", type);
    f("nature", nature);
    f("open", open);
    f("end", end);
    f("regular", regular);
    f("close", close);
    f("position", position);
    f("entrance", entrance);
    f("task", task);
    f("language", language);
    f("describe", describe);
    f("window", window);
    f("use", use);
    f("icon", icon);
    f("background", background);
    f("Relation", Relation);
    f("reset", reset);
    f("level", level);
    f("processType", processType);
    f("iconSize", iconSize);
}

void ActivityRow::Parse() {
    const auto place = [this](std::string_view field) { return Format("activity {}, {}", ID, field); };
    regularList = ParseNumbers(regular, '|', place("regular"));
    // The entries are appended, so a second Parse would double them without this.
    taskSequences.clear();
    for (const std::string& entry : Split(Trim(task), '|')) {
        const std::vector<int> numbers = ParseNumbers(entry, ':', place("task"));
        // "12:3" becomes TaskID 12 with TaskSeq 3, while "12" alone stops the load with an error
        // that quotes the entry.
        if (numbers.size() < 2)
            throw Error("{}: \"{}\" lacks its sequence", place("task"), entry);
        taskSequences.push_back({numbers[0], numbers[1]});
    }
    subActivityList = Relation.empty() ? std::vector<int>() : ParseNumbers(Relation, '|', place("Relation"));
    IconSize = ParseIconSize(iconSize);
}

} // namespace Tessel::Framework::MatchGame
