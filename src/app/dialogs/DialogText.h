#pragma once

#include <string>

// How a message reads in the desktop's dialog, which neither wraps its text nor starts its sentences.
namespace Tessel::DialogText {

// The most characters of a line, which keeps the dialog well within the screen.
constexpr std::size_t LineLength = 60;

// Each line of a message as a sentence of its own, beginning with a capital and ending with a full stop, in lines of
// at most `LineLength` characters of UTF-8, broken at spaces. A word longer than a line is broken too, after a '/'
// where that keeps the name after it whole, and otherwise at the line's length.
std::string AsSentences(const std::string& text);

} // namespace Tessel::DialogText
