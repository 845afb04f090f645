/*
 * Converts the steps of a tutorial to text and back. The list is split at the given depth and the
 * fields of a step one level deeper, so WaveText and ReadWave must be called with the same depth
 * and keep the same field order.
 */
#include "board/model/level/EliminateTutoralData.h"

#include "board/model/level/EliminateConst.h"
#include "board/model/level/LetterCode.h"
#include "board/model/level/LevelFormatError.h"
#include "board/model/level/LevelText.h"

#include <algorithm>

namespace EliminateModule {

using namespace LevelText;

namespace {

bool IsSeparator(char c) {
    return EliminateConst::SplitSymbol.find(c) != std::string_view::npos;
}

std::string WaveText(const TutoralWave& wave, int depth) {
    // A separator would split the level text in the wrong place. Unlike the text key, a dialog name that lost a
    // character would name another dialog, so the step is refused rather than mended.
    if (std::ranges::any_of(wave.imageInfo, IsSeparator))
        throw LevelFormatError("the tutorial dialog name \"" + wave.imageInfo + "\" holds a separator");
    // Works on a copy, so the separators vanish from the written text while the caller's step
    // keeps its key.
    std::string info = wave.info;
    std::erase_if(info, IsSeparator);
    // Packs five characters into one field: two flags, row letter, column letter, booster digit.
    // ReadWave picks them out by position, so `uiProp` must stay a single digit.
    const std::string flagsAndPlace{Flag(wave.isInOrder), Flag(wave.enableTap), Letter(wave.infoH), Letter(wave.infoW)};
    return Writer(depth)
        .Add(Letters(wave.interactGridsH))
        .Add(Letters(wave.interactGridsW))
        .Add(Letters(wave.showGridsH))
        .Add(Letters(wave.showGridsW))
        .Add(info)
        .Add(flagsAndPlace + Decimal(wave.uiProp))
        .Add(wave.imageInfo)
        .Text();
}

TutoralWave ReadWave(std::string_view text, int depth) {
    const Reader fields(text, depth, "a tutorial step");
    const auto flagsAndPlace = FixedWidth(fields[5], 5, "a tutorial step's flags and place");
    // A digit above the value of `PropType::None` is read as `None`, which keeps the cast below
    // from giving a value past it.
    const int booster = std::min(ReadInt(flagsAndPlace.substr(4, 1)), static_cast<int>(PropType::None));
    // The initialisers follow the order of the struct, not of the text: the dialog name is field 6
    // but stands before the key in field 4, and column letter 3 before row letter 2. A step
    // without field 6 has no dialog.
    return {.interactGridsH = ReadLetters(fields[0]),
            .interactGridsW = ReadLetters(fields[1]),
            .showGridsH = ReadLetters(fields[2]),
            .showGridsW = ReadLetters(fields[3]),
            .imageInfo = std::string(fields.Has(6) ? fields[6] : ""),
            .info = std::string(fields[4]),
            .isInOrder = flagsAndPlace[0] == '1',
            .enableTap = flagsAndPlace[1] == '1',
            .infoW = EliminateUtility::WordToNumber(flagsAndPlace[3]),
            .infoH = EliminateUtility::WordToNumber(flagsAndPlace[2]),
            .uiProp = static_cast<PropType>(booster)};
}

} // namespace

std::string EliminateTutoralData::ToTutoralString(const EliminateTutoralData& data, int depth) {
    return Join(data.waves, Separator(depth), [&](const TutoralWave& wave) { return WaveText(wave, depth + 1); });
}

EliminateTutoralData EliminateTutoralData::ToTutoralData(std::string_view text, int depth) {
    return {ReadList(text, Separator(depth), [&](std::string_view wave) { return ReadWave(wave, depth + 1); })};
}

} // namespace EliminateModule
