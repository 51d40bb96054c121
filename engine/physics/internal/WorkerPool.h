#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads that share one job at a time with the thread that hands it out: the physics
// step's pure reading (the trigger pairs' verdicts, the searches for new pairs), which touches no
// engine object. The threads start at the first job that more than one chunk makes worth
// spreading, and are joined when the pool goes or changes its size.
//
// A job lasts a few hundred microseconds, and a thread woken from its sleep takes about a
// hundred to run. So a woken thread waits for the next job spinning, up to kSpinLimit, before it
// sleeps again: the jobs of one burst (one physics step) find it up. The caller may wake the
// threads ahead of a burst (WakeAhead) and sends them to sleep at once when the burst is over
// (Rest), so no core spins while the game runs on one or stands idle. The caller waits for the
// end of a job spinning as well: the chunks are small, so the last one is never long in coming.
//
// One caller at a time. Run returns once every chunk is done, and what the chunks wrote is then
// visible to the caller. The work must not throw, and its chunks must write disjoint memory.
class WorkerPool {
  public:
    // How long a thread waits spinning for a job before it sleeps.
    static constexpr std::chrono::microseconds kSpinLimit{1000};

    // A pool of no workers runs every job on the calling thread.
    explicit WorkerPool(int workers = 0) : workers_(std::max(0, workers)) {}
    ~WorkerPool() { Stop(); }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The other hardware threads, at most four: the main thread takes part in each job.
    static int DefaultWorkers();

    int workers() const { return workers_; }
    // Joins the running threads; the next job that needs them starts the new count.
    void SetWorkers(int workers);
    // Whether threads run (they start with the first job spread over them).
    bool started() const { return !threads_.empty(); }
    // How many of the running threads sleep now.
    int sleeping() const { return sleepers_.load(std::memory_order_relaxed); }

    // Jobs come soon: the running threads wake and wait for one spinning (up to kSpinLimit).
    // Nothing when no thread runs: a pool starts its threads only for a job.
    void WakeAhead();
    // No job comes soon: the running threads sleep as soon as they are out of the job at hand.
    void Rest();

    // Calls work(chunk, begin, end) for [0, count) cut into min(chunks, count) ranges of sizes
    // that differ by one at most, in order of chunk; each range goes to one thread, the threads
    // taking the next free range as they come. Returns the number of chunks cut (0 for no work).
    template <class F>
    std::size_t Run(std::size_t count, std::size_t chunks, const F& work) {
        chunks = std::min(chunks, count);
        if (chunks == 0) return 0;
        Job job{count, chunks, &work,
                [](const void* context, std::size_t chunk, std::size_t begin, std::size_t end) {
                    (*static_cast<const F*>(context))(chunk, begin, end);
                }};
        Spread(job);
        return chunks;
    }

  private:
    struct Job {
        std::size_t count = 0;
        std::size_t chunks = 0;
        const void* context = nullptr;
        void (*call)(const void*, std::size_t, std::size_t, std::size_t) = nullptr;
    };
    // What a waiting thread was woken for.
    enum class Signal { Job, Alarm, Rest, TimedOut, Stop };

    void Spread(const Job& job);
    // Takes the chunks of the job that are still free, one after another, and does them.
    void Drain(const Job& job);
    static void Do(const Job& job, std::size_t chunk);
    // Wakes the threads that sleep; they look at the state and the alarms.
    void WakeSleepers();
    // Waits spinning for the threads still inside the closed job.
    void AwaitLeaving() const;

    // A thread's loop; `seen`: the state when it started, its jobs come after.
    void Serve(std::uint64_t seen);
    // The open job's state, if a job after `seen` is open; 0 if not.
    std::uint64_t OpenAfter(std::uint64_t seen) const;
    Signal Spin(std::uint64_t seen, std::uint64_t rests) const;
    Signal Sleep(std::uint64_t seen);
    // Does chunks of the job open after `seen`, if it is open still; returns the state to wait
    // beyond.
    std::uint64_t Take(std::uint64_t seen);
    void Stop();

    int workers_;
    std::vector<std::thread> threads_;
    // Written by the caller alone, while no job is open and no thread is inside one.
    Job job_;
    // Counts the jobs opened and closed: odd while one is open. Its store publishes job_ and next_.
    std::atomic<std::uint64_t> state_{0};
    std::atomic<std::size_t> next_{0};      // the next chunk to take
    std::atomic<int> inside_{0};            // threads that may read job_: the caller waits for them
    std::atomic<std::uint64_t> alarms_{0};  // counts WakeAhead
    std::atomic<std::uint64_t> rests_{0};   // counts Rest
    std::atomic<int> sleepers_{0};          // threads asleep or on their way: they need a notify
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;              // only for the sleep
    std::condition_variable wake_;  // a job opened, an alarm, or the threads are to stop
};

}  // namespace eng
