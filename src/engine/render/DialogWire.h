#pragma once

#include "engine/render/Dialogs.h"

#include <cstdint>
#include <optional>

// How the game speaks with the process that shows its dialogs, over a stream socket: the game sends a dialog to show
// with its ticket, and hears back the button that answered it.
namespace engine::DialogWire {

struct Request {
    Dialogs::Ticket ticket = 0;
    Dialogs::Dialog dialog;
    // The desktop's name of the game's window, which the dialog belongs to; 0 while there is none.
    std::uint64_t window = 0;
};

struct Reply {
    Dialogs::Ticket ticket = 0;
    std::int32_t button = Dialogs::NoButton;
};

// Whether all of it went.
bool Send(int line, const Request& request);
// Nothing once the other end of the line is closed.
std::optional<Request> ReceiveRequest(int line);

bool Send(int line, const Reply& reply);
std::optional<Reply> ReceiveReply(int line);

} // namespace engine::DialogWire
