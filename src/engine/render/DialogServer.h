#pragma once

// The other end of the dialogs' line: a program of its own, `tessel-dialogs`, that the game starts afresh rather than
// as a copy of itself, so that it holds nothing of the game's, neither the save, nor its lock, nor its connection to
// the desktop. It shows each dialog that comes down the line in a process of its own, answers it, and ends, with the
// dialog that shows, when the game's end of the line closes: also when the game is killed.
namespace engine::DialogServer {

// Where the game hands the program its end of the line.
constexpr int Line = 3;

// Until the game's end of `line` closes.
[[noreturn]] void Serve(int line);

} // namespace engine::DialogServer
