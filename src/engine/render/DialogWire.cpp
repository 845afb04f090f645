/*
 * Turns dialog requests and replies into bytes for the line between the game and the dialogs'
 * process, and back. `ReceiveRequest` must read the fields in exactly the order in which `Encode`
 * writes them. Numbers and replies go as they lie in memory, so both ends must agree on byte order
 * and on the layout of `Reply`.
 */
#include "engine/render/DialogWire.h"

#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine::DialogWire {
namespace {

// A dialog goes as a length and then its fields in order.
class Writer {
public:
    void Number(std::uint32_t number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
    void Text(std::string_view text) {
        Number(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    // With its length before it.
    std::string Message() const {
        Writer whole;
        whole.Number(static_cast<std::uint32_t>(bytes.size()));
        return whole.bytes + bytes;
    }

private:
    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    // Too few bytes give 0 and use up the rest, so a short message reads on as zeros and empty
    // texts, not past its end.
    std::uint32_t Number() {
        std::uint32_t number = 0;
        if (bytes.size() >= sizeof number)
            std::memcpy(&number, bytes.data(), sizeof number);
        bytes.remove_prefix(std::min(bytes.size(), sizeof number));
        return number;
    }
    std::string Text() {
        // A stated length beyond the end is cut to what is left.
        const std::size_t size = std::min<std::size_t>(Number(), bytes.size());
        std::string text(bytes.substr(0, size));
        bytes.remove_prefix(size);
        return text;
    }

private:
    std::string_view bytes;
};

bool ReceiveAll(int line, void* bytes, std::size_t size) {
    // A line that closes or fails midway gives fewer bytes than asked for, and so false.
    return recv(line, bytes, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

// At most `size` bytes of it, ending where a character does.
std::string_view Cut(std::string_view text, std::size_t size) {
    if (text.size() <= size)
        return text;
    // `text[size]` is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
    // back: "aé" has 3 bytes, and cut to 2 it would split the é, so only "a" stays.
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U)
        --size;
    return text.substr(0, size);
}

} // namespace

std::string Encode(const Request& request) {
    // Each field but the text, with the lengths before the texts and before the whole.
    std::size_t around = sizeof(std::uint32_t) * 7 + request.dialog.title.size();
    // A title of 5 bytes and one button "OK" make 28 + 5 + 8 + 2 = 43 bytes around the text.
    for (const Button& button : request.dialog.buttons)
        around += sizeof(std::uint32_t) * 2 + button.text.size();
    Writer writer;
    writer.Number(request.ticket);
    writer.Number(static_cast<std::uint32_t>(request.window));
    writer.Number(static_cast<std::uint32_t>(request.window >> 32U));
    writer.Text(request.dialog.title);
    // Only the text gives way to the limit. The inner minimum keeps the unsigned subtraction from
    // wrapping, and leaves no text when the rest fills `MostBytes` alone.
    writer.Text(Cut(request.dialog.text, MostBytes - std::min<std::size_t>(around, MostBytes)));
    writer.Number(static_cast<std::uint32_t>(request.dialog.buttons.size()));
    for (const Button& button : request.dialog.buttons) {
        writer.Number(static_cast<std::uint32_t>(button.key));
        writer.Text(button.text);
    }
    return writer.Message();
}

std::optional<Request> ReceiveRequest(int line) {
    std::uint32_t size = 0;
    // The length is checked before it is used to allocate.
    if (!ReceiveAll(line, &size, sizeof size) || size > MostBytes)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!ReceiveAll(line, bytes.data(), size))
        return std::nullopt;
    Reader reader(bytes);
    Request request;
    request.ticket = reader.Number();
    request.window = reader.Number();
    request.window |= std::uint64_t{reader.Number()} << 32U;
    request.dialog.title = reader.Text();
    request.dialog.text = reader.Text();
    // The count comes from the line, so the loop stops at 8 buttons however large it is.
    for (std::uint32_t count = reader.Number(); count > 0 && request.dialog.buttons.size() < 8; --count) {
        // Read before the text, as `Encode` writes it, though `Button` takes the text first.
        const auto key = static_cast<Key>(reader.Number());
        request.dialog.buttons.push_back({reader.Text(), key});
    }
    return request;
}

bool Send(int line, const Reply& reply) {
    // With `MSG_NOSIGNAL` a broken line gives false instead of a signal that would end the
    // process.
    return send(line, &reply, sizeof reply, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof reply);
}

std::vector<Reply> TakeReplies(std::string& received) {
    // Rounds down: the start of an unfinished reply stays in `received`, to be completed by the
    // bytes that the caller appends next.
    std::vector<Reply> replies(received.size() / sizeof(Reply));
    const std::size_t whole = replies.size() * sizeof(Reply);
    if (whole == 0)
        return replies;
    std::memcpy(replies.data(), received.data(), whole);
    received.erase(0, whole);
    return replies;
}

} // namespace engine::DialogWire
