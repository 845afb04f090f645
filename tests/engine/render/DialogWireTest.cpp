#include "engine/render/DialogWire.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace engine::test {
namespace {

class DialogWireTest : public ::testing::Test {
protected:
    DialogWireTest() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0); }
    ~DialogWireTest() override {
        for (const int end : ends)
            close(end);
    }

    int ends[2] = {-1, -1};
};

// What the game sends is never more than the program takes, and what is cut of a text ends where a character does.
TEST_F(DialogWireTest, ARequestIsNeverLongerThanAnyDialog) {
    std::string filler(DialogWire::MostBytes, 'x');
    filler.insert(DialogWire::MostBytes - 40, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    DialogWire::Request request;
    request.ticket = 7;
    request.window = 42;
    request.dialog = {"Tessel", std::move(filler), {{"OK"}}};
    const std::string bytes = DialogWire::Encode(request);
    EXPECT_LE(bytes.size(), DialogWire::MostBytes + sizeof(std::uint32_t));

    // Where the program refuses it, the rest is refused too.
    auto receiving = std::async(std::launch::async, [this] {
        auto request = DialogWire::ReceiveRequest(ends[1]);
        shutdown(ends[1], SHUT_RD);
        return request;
    });
    ASSERT_EQ(send(ends[0], bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    const auto received = receiving.get();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->ticket, 7U);
    EXPECT_EQ(received->window, 42U);
    ASSERT_EQ(received->dialog.buttons.size(), 1U);
    EXPECT_EQ(received->dialog.buttons[0].text, "OK");
    const std::string& text = received->dialog.text;
    EXPECT_LT(text.size(), request.dialog.text.size());
    EXPECT_EQ(request.dialog.text.compare(0, text.size(), text), 0);
    EXPECT_NE(static_cast<unsigned char>(request.dialog.text[text.size()]) & 0xC0U, 0x80U)
        << "the cut is inside a character";
}

// One that says it is longer is no dialog's: the program neither makes room for it nor waits for the rest.
TEST_F(DialogWireTest, TheProgramTakesAnyLongerRequestAsTheEndOfTheLine) {
    const std::uint32_t size = 0xFFFFFFF0U;
    ASSERT_EQ(send(ends[0], &size, sizeof size, 0), static_cast<ssize_t>(sizeof size));
    auto receiving = std::async(std::launch::async, [this] { return DialogWire::ReceiveRequest(ends[1]); });
    const bool refused = receiving.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(refused) << "it waits for the rest of a request longer than any dialog";
    if (!refused)
        shutdown(ends[0], SHUT_WR);
    EXPECT_FALSE(receiving.get());
}

} // namespace
} // namespace engine::test
