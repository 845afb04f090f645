#pragma once

// The body of `tessel-dialogs`, the program that shows the game's dialogs: the game starts it afresh rather than as a
// copy of itself, so that it holds nothing of the game's, neither the save, nor its lock, nor its connection to the
// desktop. It shows each dialog that comes down the line in a process of its own, answers it, and ends, with the
// dialog that shows, when the game's end of the line closes, and with the game, also when it is killed while this is
// stopped. A dialog whose processes are stopped too long it ends, and says so.
namespace Tessel::DialogServer {

// Until the game's end of `line` closes.
[[noreturn]] void Serve(int line);

} // namespace Tessel::DialogServer
