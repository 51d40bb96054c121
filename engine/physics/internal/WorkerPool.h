#pragma once

#include <algorithm>
#include <atomic>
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
// spreading, sleep between jobs (no core spins while the game runs on one), and are joined when
// the pool goes or changes its size.
//
// One caller at a time. Run returns once every chunk is done, and what the chunks wrote is then
// visible to the caller. The work must not throw, and its chunks must write disjoint memory.
class WorkerPool {
  public:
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

    // Calls work(chunk, begin, end) for [0, count) cut into min(chunks, count) ranges of sizes
    // that differ by one at most, in order of chunk; each range goes to one thread. Returns
    // the number of chunks cut (0 for no work).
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

    void Spread(const Job& job);
    // Takes the chunks of the job that are still free, one after another, and does them.
    void Drain(const Job& job);
    static void Do(const Job& job, std::size_t chunk);
    void Serve();
    void Stop();

    int workers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a job was handed out, or the threads are to stop
    std::condition_variable idle_;  // the last worker left the job
    // Guarded by mutex_:
    Job job_;
    std::uint64_t generation_ = 0;  // counts the jobs handed out, so a worker takes each once
    bool open_ = false;             // a worker that wakes after the job closed stays out of it
    int busy_ = 0;                  // workers inside the job
    bool stopping_ = false;
    // The next chunk to take; reset under the mutex before a job opens.
    std::atomic<std::size_t> next_{0};
};

}  // namespace eng
