/*
 * Draws a kind by weight while leaving out frozen colours, and converts the palette to text and
 * back. Both public draws first gather the choices that are not frozen and then share `Draw`,
 * passing their first kind as the fallback.
 */
#include "board/model/level/EliminateRandomItemData.h"

#include "board/model/level/LevelText.h"
#include "engine/core/Random.h"

namespace EliminateModule {

using namespace LevelText;

namespace {

struct Choice {
    EliminateItemType kind;
    int weight;
};

// The draw includes the sum itself, which gives the first choice one chance more than its weight.
EliminateItemType Draw(const std::vector<Choice>& choices, EliminateItemType fallback) {
    int sum = 0;
    for (const auto& choice : choices)
        sum += choice.weight;
    // With weights 2 and 1 the sum is 3 and the draw is 0 to 3: 0, 1 and 2 bring the first choice
    // to 0 or below, and 3 leaves 1 for the second.
    int remainder = engine::Random::Range(0, sum + 1);
    for (const auto& [kind, weight] : choices)
        if ((remainder -= weight) <= 0)
            return kind;
    // Reached when every kind was frozen and `choices` is empty, so the result may itself be a
    // frozen kind.
    return fallback;
}

} // namespace

EliminateItemType EliminateRandomItemData::GetRandomType(const ItemTypeSet& frozen) const {
    if (randomTypes.empty())
        return EliminateItemType::None;
    std::vector<Choice> choices;
    // A kind without a rate gets weight 0, and can then be drawn only as the first of the choices.
    for (std::size_t i = 0; i < randomTypes.size(); ++i)
        if (!frozen.contains(randomTypes[i]))
            choices.push_back({randomTypes[i], i < randomRates.size() ? randomRates[i] : 0});
    return Draw(choices, randomTypes.front());
}

EliminateItemType EliminateRandomItemData::GetSpecialRandomType(std::span<const EliminateItemType> kindsByColour,
                                                                const ItemTypeSet& frozen) {
    if (kindsByColour.empty())
        return EliminateItemType::None;
    std::vector<Choice> choices;
    // The frozen test looks at the plain colour of this position, but the draw returns the kind
    // listed there, each with equal weight.
    for (int colour = 0; colour < std::ssize(kindsByColour); ++colour)
        if (!frozen.contains(IntToMatchType(colour)))
            choices.push_back({kindsByColour[colour], 1});
    return Draw(choices, kindsByColour.front());
}

EliminateItemType EliminateRandomItemData::IntToMatchType(int index) {
    return index >= 0 && index < std::ssize(MATCH_COLOURS) ? MATCH_COLOURS[index] : EliminateItemType::None;
}

std::string EliminateRandomItemData::ToRandomItemString(const EliminateRandomItemData& data, int depth) {
    return Writer(depth).Ints(data.randomTypes).Ints(data.randomRates).Text();
}

EliminateRandomItemData EliminateRandomItemData::ToRandomItemData(std::string_view text, int depth) {
    // A text of one character or none is an empty palette, from which GetRandomType gives `None`.
    if (text.size() <= 1)
        return {};
    const Reader fields(text, depth, "a random-fill");
    return {fields.Kinds(0), fields.Ints(1)};
}

} // namespace EliminateModule
