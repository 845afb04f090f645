#pragma once

#include <string>

// How a message reads in the desktop's dialog, which neither wraps its text nor starts its sentences.
namespace Tessel::DialogText {

// The most characters of a line, which keeps the dialog well within the screen.
constexpr std::size_t LineLength = 60;

// Each line of a message as a sentence of its own, beginning with a capital and ending with a full stop, in lines of
// at most `LineLength` characters, broken at spaces.
std::string AsSentences(const std::string& text);

} // namespace Tessel::DialogText
