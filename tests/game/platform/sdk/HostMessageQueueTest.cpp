/*
 * Tests the path of messages from the host to the game: any thread posts a method name and a text
 * to the queue, and the dispatcher later drains it and calls the handler registered for that name.
 * Handlers run inside DrainFrom(), on the thread that drains. The tests pin down order, what
 * happens to messages posted during a drain, unknown names, and posting from several threads.
 */
#include "game/platform/sdk/HostMessageQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/foundation/log/ConsoleLogHelper.h"
#include "game/foundation/log/Log.h"
#include "game/platform/sdk/HostMessageDispatcher.h"

namespace {

// Keeps a reference to the caller's vector, since the log takes ownership of the writer and the
// test could not read it back otherwise.
struct RecordingWriter : ILog {
    explicit RecordingWriter(std::vector<std::string>& lines) : lines(lines) {}
    void Error(std::string_view text) override { lines.emplace_back(text); }
    void Info(std::string_view text) override { lines.emplace_back(text); }
    void Warning(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string>& lines;
};

class HostMessagesTest : public ::testing::Test {
  protected:
    // Handlers prefix the text with their name, so one list shows both which handler ran and in
    // what order.
    void SetUp() override {
        dispatcher.On("A", [this](const std::string& text) { received.push_back("A:" + text); });
        dispatcher.On("B", [this](const std::string& text) { received.push_back("B:" + text); });
    }
    // Puts a console writer back, because a recording one refers to a vector local to a test.
    void TearDown() override { Log::SetHelper(std::make_unique<ConsoleLogHelper>()); }

    HostMessageQueue queue;
    HostMessageDispatcher dispatcher;
    std::vector<std::string> received;
};

TEST_F(HostMessagesTest, PostedMessagesReachTheirHandlersInOrderOnTheNextDrain) {
    queue.Post("A", "1");
    queue.Post("B", "");
    queue.Post("A", "0");
    EXPECT_TRUE(received.empty());

    dispatcher.DrainFrom(queue);
    EXPECT_EQ(received, (std::vector<std::string>{"A:1", "B:", "A:0"}));

    dispatcher.DrainFrom(queue);
    EXPECT_EQ(received.size(), 3u);
}

// A drain handles what was queued when it began. If it also took messages added by its handlers, a
// handler that posts again could keep it from ever ending.
TEST_F(HostMessagesTest, MessagePostedWhileDrainingWaitsForTheNextDrain) {
    dispatcher.On("Chain", [this](const std::string& text) {
        received.push_back("Chain:" + text);
        queue.Post("A", "later");
    });
    queue.Post("Chain", "x");
    dispatcher.DrainFrom(queue);
    EXPECT_EQ(received, (std::vector<std::string>{"Chain:x"}));
    dispatcher.DrainFrom(queue);
    EXPECT_EQ(received, (std::vector<std::string>{"Chain:x", "A:later"}));
}

TEST_F(HostMessagesTest, UnknownMethodIsLoggedAndDropped) {
    std::vector<std::string> lines;
    Log::SetHelper(std::make_unique<RecordingWriter>(lines));
    queue.Post("Nope", "1");
    // The known message behind the unknown one shows that the drain carries on.
    queue.Post("A", "1");
    dispatcher.DrainFrom(queue);
    EXPECT_EQ(received, (std::vector<std::string>{"A:1"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Host message has no receiver: Nope"}));
}

TEST_F(HostMessagesTest, HostThreadsMayPostWhileTheMainThreadDrains) {
    constexpr int kPerThread = 500;
    std::vector<std::thread> hosts;
    for (const char* method : {"A", "B"}) {
        hosts.emplace_back([this, method] {
            for (int i = 0; i < kPerThread; ++i)
                queue.Post(method, std::to_string(i));
        });
    }
    // These drains overlap with the posting threads. The received list needs no lock, as handlers
    // run on this thread alone.
    for (int i = 0; i < 50; ++i)
        dispatcher.DrainFrom(queue);
    for (auto& host : hosts)
        host.join();
    // Picks up whatever was posted after the last overlapping drain; all posters have been joined,
    // so nothing can follow.
    dispatcher.DrainFrom(queue);

    ASSERT_EQ(received.size(), 2u * kPerThread);
    // Each host's messages keep their order.
    int nextA = 0;
    int nextB = 0;
    // Messages from A and B may interleave freely, so each has its own counter. Cutting the two
    // characters of "A:" leaves the number, which must be 0, 1, 2 and so on up to 499 for each
    // thread.
    for (const auto& r : received) {
        int& next = r[0] == 'A' ? nextA : nextB;
        EXPECT_EQ(r.substr(2), std::to_string(next++));
    }
}

}  // namespace
