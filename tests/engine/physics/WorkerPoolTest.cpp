#include "engine/physics/internal/WorkerPool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

using eng::WorkerPool;

struct Range {
    std::size_t begin = 0, end = 0;
    int calls = 0;
};

// A job whose chunks count their calls; false unless each chunk ran once.
bool RunsEachChunkOnce(WorkerPool& pool, std::size_t chunks) {
    std::vector<int> calls(chunks, 0);
    pool.Run(chunks * 3, chunks, [&](std::size_t chunk, std::size_t, std::size_t) { ++calls[chunk]; });
    return calls == std::vector<int>(chunks, 1);
}

// A job whose first chunk on the calling thread waits for a chunk on another: false if no thread
// came to take one.
bool SharedWithAThread(WorkerPool& pool) {
    std::atomic<bool> shared{false};
    std::thread::id caller = std::this_thread::get_id();
    pool.Run(4, 4, [&](std::size_t, std::size_t, std::size_t) {
        if (std::this_thread::get_id() != caller) {
            shared = true;
            return;
        }
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!shared && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
    });
    return shared;
}

// Polls, as a sleep may come late on a busy machine; false if it never came.
bool AllFallAsleep(const WorkerPool& pool) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pool.sleeping() != pool.workers()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

TEST(WorkerPool, CutsTheWorkIntoOrderedRangesEachDoneOnce) {
    struct Case {
        const char* label;
        int workers;
        std::size_t count;
        std::size_t chunks;
        bool threadsStarted;
    };
    const Case cases[] = {
        {"no work", 3, 0, 8, false},
        {"more chunks than work", 3, 5, 16, true},
        {"one chunk stays on the caller", 3, 100, 1, false},
        {"no workers", 0, 1000, 8, false},
        {"uneven cut", 3, 1001, 7, true},
        {"many small chunks", 2, 10000, 512, true},
    };
    for (const Case& c : cases) {
        WorkerPool pool(c.workers);
        std::vector<int> done(c.count, 0);
        std::vector<Range> ranges(c.chunks);
        std::size_t cut =
            pool.Run(c.count, c.chunks, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
                ranges[chunk] = {begin, end, ranges[chunk].calls + 1};
                for (std::size_t i = begin; i < end; ++i)
                    ++done[i];
            });

        EXPECT_EQ(cut, std::min(c.count, c.chunks)) << c.label;
        EXPECT_EQ(pool.started(), c.threadsStarted) << c.label;
        EXPECT_EQ(done, std::vector<int>(c.count, 1)) << c.label;
        std::size_t next = 0;
        for (std::size_t chunk = 0; chunk < cut; ++chunk) {
            const Range& range = ranges[chunk];
            EXPECT_EQ(range.calls, 1) << c.label << ", chunk " << chunk;
            EXPECT_EQ(range.begin, next) << c.label << ", chunk " << chunk;
            std::size_t size = range.end - range.begin;
            EXPECT_TRUE(size == c.count / cut || size == c.count / cut + 1) << c.label << ", chunk " << chunk;
            next = range.end;
        }
        EXPECT_EQ(next, c.count) << c.label;
        for (std::size_t chunk = cut; chunk < c.chunks; ++chunk)
            EXPECT_EQ(ranges[chunk].calls, 0) << c.label << ", chunk " << chunk;
    }
}

// A worker that wakes late for one job must neither miss the next nor take a chunk of it twice,
// and the caller must see every chunk's writes once Run returns; so must a pool resized between
// jobs.
TEST(WorkerPool, JobAfterJobEachCompleteWhenRunReturns) {
    WorkerPool pool(3);
    constexpr std::size_t kChunks = 6;
    for (int job = 0; job < 3000; ++job) {
        if (job == 1000) pool.SetWorkers(1);
        if (job == 2000) pool.SetWorkers(4);
        std::array<int, kChunks> calls{};
        std::array<std::size_t, kChunks> sizes{};
        std::size_t count = kChunks + static_cast<std::size_t>(job % 5);
        pool.Run(count, kChunks, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
            ++calls[chunk];
            sizes[chunk] = end - begin;
        });
        std::size_t sum = 0;
        for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
            ASSERT_EQ(calls[chunk], 1) << "job " << job << ", chunk " << chunk;
            sum += sizes[chunk];
        }
        ASSERT_EQ(sum, count) << "job " << job;
    }
}

// Threads spin only for a while: whether the caller sends them to sleep, forgets to, or wakes
// them for a job that never comes, they end up asleep, and the next job wakes them.
TEST(WorkerPool, ThreadsSleepWhenNoJobComesAndWakeForTheNext) {
    struct Case {
        const char* label;
        bool rest;       // after the job
        bool wakeAhead;  // once asleep
    };
    const Case cases[] = {
        {"sent to sleep", true, false},
        {"the spin runs out", false, false},
        {"woken ahead for nothing", true, true},
    };
    for (const Case& c : cases) {
        WorkerPool pool(3);
        ASSERT_TRUE(RunsEachChunkOnce(pool, 12)) << c.label;
        if (c.rest) pool.Rest();
        ASSERT_TRUE(AllFallAsleep(pool)) << c.label;
        if (c.wakeAhead) {
            pool.WakeAhead();
            ASSERT_TRUE(AllFallAsleep(pool)) << c.label;
        }
        EXPECT_TRUE(SharedWithAThread(pool)) << c.label;
        EXPECT_TRUE(RunsEachChunkOnce(pool, 12)) << c.label;
    }
}

// Jobs that come while the threads spin, fall asleep, are woken ahead or sent to sleep: none is
// missed or done twice, and no thread keeps the pool from going.
TEST(WorkerPool, JobsAmongWakesAndRests) {
    WorkerPool pool(4);
    for (int job = 0; job < 2000; ++job) {
        if (job % 3 == 0) pool.WakeAhead();
        ASSERT_TRUE(RunsEachChunkOnce(pool, 2 + static_cast<std::size_t>(job % 7))) << "job " << job;
        if (job % 5 == 0) pool.Rest();
        // Now and then long enough for some threads to give up spinning.
        if (job % 97 == 0) std::this_thread::sleep_for(WorkerPool::kSpinLimit);
    }
}

}  // namespace
