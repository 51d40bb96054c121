#include "engine/physics/internal/WorkerPool.h"

namespace eng {

int WorkerPool::DefaultWorkers() {
    // Zero when the count is unknown: the step then runs on the main thread alone.
    int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 0, 4);
}

void WorkerPool::SetWorkers(int workers) {
    Stop();
    workers_ = std::max(0, workers);
}

void WorkerPool::Spread(const Job& job) {
    if (workers_ == 0 || job.chunks == 1) {
        for (std::size_t chunk = 0; chunk < job.chunks; ++chunk)
            Do(job, chunk);
        return;
    }
    if (threads_.empty()) {
        stopping_ = false;
        for (int i = 0; i < workers_; ++i)
            threads_.emplace_back([this] { Serve(); });
    }
    {
        std::lock_guard lock(mutex_);
        job_ = job;
        next_.store(0, std::memory_order_relaxed);
        open_ = true;
        ++generation_;
    }
    wake_.notify_all();
    Drain(job);
    // Every chunk is taken by now; those a worker took are done once it leaves. The mutex hands
    // their writes to this thread.
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return busy_ == 0; });
    open_ = false;
}

void WorkerPool::Drain(const Job& job) {
    for (;;) {
        std::size_t chunk = next_.fetch_add(1, std::memory_order_relaxed);
        if (chunk >= job.chunks) return;
        Do(job, chunk);
    }
}

void WorkerPool::Do(const Job& job, std::size_t chunk) {
    job.call(job.context, chunk, chunk * job.count / job.chunks, (chunk + 1) * job.count / job.chunks);
}

void WorkerPool::Serve() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (open_ && generation_ != seen); });
        if (stopping_) return;
        seen = generation_;
        // Registered under the mutex while the job is open, so the caller waits for this thread
        // before it closes the job and hands out the next.
        ++busy_;
        Job job = job_;
        lock.unlock();
        Drain(job);
        lock.lock();
        if (--busy_ == 0) idle_.notify_one();
    }
}

void WorkerPool::Stop() {
    if (threads_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

}  // namespace eng
