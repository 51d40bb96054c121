#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/DueQueue.h"

namespace {

using Call = eng::DueQueue::Call;
using Key = std::tuple<double, std::uint64_t, std::uint32_t>;

Key KeyOf(const Call& call) {
    return {call.due, call.seq, call.slot};
}

// Calls made frame by frame with the delays a case gives, popped as they come due and now and
// then thinned out by an erase: the queue hands them out exactly as one sorted set of (due, seq)
// would, ties and all, while its runs come and go.
TEST(DueQueue, HandsOutCallsInDueOrderAsOneSortedQueueWould) {
    struct Case {
        const char* label;
        std::vector<double> delays;  // each call takes the next, round and round
        bool randomDelays;           // or any delay between 0 and 2 s: runs of one call, often
    };
    const Case cases[] = {
        {"one delay: a single run", {0.5}, false},
        {"a few delays: a run each", {0.5, 0.3, 1.0, 0.3}, false},
        {"delays of no time and equal due times break ties by order made", {0, 0, 0.02}, false},
        {"shrinking delays: each call due before every run ends", {2.0, 1.5, 1.0, 0.5, 0.1}, false},
        {"any delay", {}, true},
    };
    for (const Case& c : cases) {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> anyDelay(0, 2);
        eng::DueQueue queue;
        std::set<Key> model;
        std::uint64_t seq = 0;
        std::size_t next = 0;
        for (int frame = 0; frame < 600; ++frame) {
            // Frames of 20 ms, so calls of different frames often share a due time.
            const double now = frame * 0.02;
            for (int i = 0; i < 7; ++i) {
                const double delay = c.randomDelays ? anyDelay(random) : c.delays[next++ % c.delays.size()];
                const Call call{now + delay, ++seq, static_cast<std::uint32_t>(random() % 1000)};
                queue.Push(call);
                model.insert(KeyOf(call));
            }
            if (frame % 97 == 96) {
                // Drops about a third, as cancelling and the sweep of stale calls do.
                auto pick = [](const Call& call) { return call.slot % 3 == 0; };
                queue.EraseIf(pick);
                std::erase_if(model, [](const Key& key) { return std::get<2>(key) % 3 == 0; });
            }
            while (!model.empty() && std::get<0>(*model.begin()) <= now) {
                ASSERT_FALSE(queue.empty()) << c.label << ", frame " << frame;
                ASSERT_EQ(KeyOf(queue.Top()), *model.begin()) << c.label << ", frame " << frame;
                queue.Pop();
                model.erase(model.begin());
            }
            ASSERT_EQ(queue.size(), model.size()) << c.label << ", frame " << frame;
        }
        for (; !model.empty(); model.erase(model.begin())) {
            ASSERT_EQ(KeyOf(queue.Top()), *model.begin()) << c.label << ", draining";
            queue.Pop();
        }
        EXPECT_TRUE(queue.empty()) << c.label;
    }
}

}  // namespace
