#pragma once

#include "board/rules/Shape.h"

namespace EliminateModule {

// The arrangements that one swap turns into a match, the most rewarding first.
inline constexpr Shape HINT_SHAPES[] = {
    // A line of five.
    "..F../XXTXX", "XXTXX/..F..", ".X/.X/FT/.X/.X", "X./X./TF/X./X.",
    // A bomb.
    "..X./..X./XXTF/..X.", ".X../.X../FTXX/.X..", "..X./XXTF/..X./..X.", ".X../FTXX/.X../.X..", "..X./..X./XXTF",
    "..X/..X/XXT/..F", ".X../.X../FTXX", "X../X../TXX/F..", "XXTF/..X./..X.", "..F/XXT/..X/..X", "FTXX/.X../.X..",
    "F../TXX/X../X..", ".F./XTX/.X./.X.", ".X./.X./XTX/.F.", ".X../FTXX/.X..", "..X./XXTF/..X.",
    // A line of four.
    "..F./XXTX", "XXTX/..F.", ".F../XTXX", "XTXX/.F..", ".X/FT/.X/.X", "X./TF/X./X.", ".X/.X/FT/.X", "X./X./TF/X.",
    // A square, with or without a fifth piece.
    ".F/XT/XX/.X", "XTF/XX./.X.", "F./TX/XX/X.", "FTX/.XX/.X.", ".XX./FTXX", "XX./TXX/F..", "FTXX/.XX.", "F../TXX/XX.",
    ".X/XX/XT/.F", ".X./XX./XTF", "X./XX/TX/F.", ".X./.XX/FTX", "XXTF/.XX.", "..F/XXT/.XX", ".XX./XXTF", ".XX/XXT/..F",
    ".F/XT/XX", "XTF/XX.", "F./TX/XX", "FTX/.XX", "XX./XTF", "XX/XT/.F", ".XX/FTX", "XX/TX/F.",
    // A line of three.
    "FT/.X/.X", "TF/X./X.", ".X/FT/.X", "X./TF/X.", ".X/.X/FT", "X./X./TF", "..F/XXT", "XXT/..F", ".F./XTX", "XTX/.F.",
    "F../TXX", "TXX/F..", "XXTF", "FTXX", "X/X/T/F", "F/T/X/X"};

inline constexpr std::span<const Shape> LINE_OF_THREE_HINTS = std::span(HINT_SHAPES).last(16);

} // namespace EliminateModule
