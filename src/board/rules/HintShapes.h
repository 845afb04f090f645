#pragma once

#include "board/rules/Shape.h"

namespace EliminateModule {

// The arrangements that one swap turns into a match, the most rewarding first.
inline constexpr Shape HINT_SHAPES[] = {
    // A line of five.
    "..F../ooToo", "ooToo/..F..", ".o/.o/FT/.o/.o", "o./o./TF/o./o.",
    // A bomb.
    "..o./..o./ooTF/..o.", ".o../.o../FToo/.o..", "..o./ooTF/..o./..o.", ".o../FToo/.o../.o..", "..o./..o./ooTF",
    "..o/..o/ooT/..F", ".o../.o../FToo", "o../o../Too/F..", "ooTF/..o./..o.", "..F/ooT/..o/..o", "FToo/.o../.o..",
    "F../Too/o../o..", ".F./oTo/.o./.o.", ".o./.o./oTo/.F.", ".o../FToo/.o..", "..o./ooTF/..o.",
    // A line of four.
    "..F./ooTo", "ooTo/..F.", ".F../oToo", "oToo/.F..", ".o/FT/.o/.o", "o./TF/o./o.", ".o/.o/FT/.o", "o./o./TF/o.",
    // A square, with or without a fifth piece.
    ".F/oT/oo/.o", "oTF/oo./.o.", "F./To/oo/o.", "FTo/.oo/.o.", ".oo./FToo", "oo./Too/F..", "FToo/.oo.", "F../Too/oo.",
    ".o/oo/oT/.F", ".o./oo./oTF", "o./oo/To/F.", ".o./.oo/FTo", "ooTF/.oo.", "..F/ooT/.oo", ".oo./ooTF", ".oo/ooT/..F",
    ".F/oT/oo", "oTF/oo.", "F./To/oo", "FTo/.oo", "oo./oTF", "oo/oT/.F", ".oo/FTo", "oo/To/F.",
    // A line of three.
    "FT/.o/.o", "TF/o./o.", ".o/FT/.o", "o./TF/o.", ".o/.o/FT", "o./o./TF", "..F/ooT", "ooT/..F", ".F./oTo", "oTo/.F.",
    "F../Too", "Too/F..", "ooTF", "FToo", "o/o/T/F", "F/T/o/o"};

inline constexpr std::span<const Shape> LINE_OF_THREE_HINTS = std::span(HINT_SHAPES).last(16);

} // namespace EliminateModule
