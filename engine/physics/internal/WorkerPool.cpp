#include "engine/physics/internal/WorkerPool.h"

namespace eng {

namespace {

// Tells the core that this thread waits spinning: the other hardware thread of the core runs on,
// and leaving the loop costs no pipeline flush.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// A spin's turn: mostly a pause, and now and then the core for whatever else waits for it. On a
// machine with cores to spare that costs a microsecond; on a busy one the spin takes no core
// from the threads that have work (the main thread among them).
void GiveWay(unsigned round) {
    if (round % 16 == 0) {
        std::this_thread::yield();
    } else {
        Pause();
    }
}

}  // namespace

int WorkerPool::DefaultWorkers() {
    // Zero when the count is unknown: the step then runs on the main thread alone.
    int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 0, 4);
}

void WorkerPool::SetWorkers(int workers) {
    Stop();
    workers_ = std::max(0, workers);
}

void WorkerPool::WakeAhead() {
    if (threads_.empty()) return;
    alarms_.fetch_add(1, std::memory_order_seq_cst);
    WakeSleepers();
}

void WorkerPool::Rest() {
    rests_.fetch_add(1, std::memory_order_relaxed);
}

void WorkerPool::Spread(const Job& job) {
    if (workers_ == 0 || job.chunks == 1) {
        for (std::size_t chunk = 0; chunk < job.chunks; ++chunk)
            Do(job, chunk);
        return;
    }
    if (threads_.empty()) {
        // Every job from this one on is theirs to take.
        std::uint64_t seen = state_.load(std::memory_order_relaxed);
        for (int i = 0; i < workers_; ++i)
            threads_.emplace_back([this, seen] { Serve(seen); });
    }
    job_ = job;
    next_.store(0, std::memory_order_relaxed);
    std::uint64_t open = state_.load(std::memory_order_relaxed) + 1;
    state_.store(open, std::memory_order_seq_cst);
    WakeSleepers();
    Drain(job);
    // Every chunk is taken by now. Closed first, so no thread comes in any more; those inside
    // finish their chunks, and their leaving hands the writes to this thread.
    state_.store(open + 1, std::memory_order_seq_cst);
    AwaitLeaving();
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

void WorkerPool::WakeSleepers() {
    // Looked at after the state or the alarms changed, while a sleeper counts itself before it
    // looks at them: either this sees it, or it sees the change and does not sleep.
    if (sleepers_.load(std::memory_order_seq_cst) == 0) return;
    // Through the mutex: a sleeper that counted itself but does not wait yet waits before the
    // notify.
    { std::lock_guard lock(mutex_); }
    wake_.notify_all();
}

void WorkerPool::AwaitLeaving() const {
    // A thread that lost its core holds its chunk until it runs again: give way to it.
    for (unsigned round = 1; inside_.load(std::memory_order_seq_cst) != 0; ++round)
        GiveWay(round);
}

void WorkerPool::Serve(std::uint64_t seen) {
    std::uint64_t rests = rests_.load(std::memory_order_relaxed);
    for (;;) {
        Signal signal = Spin(seen, rests);
        if (signal == Signal::Rest || signal == Signal::TimedOut) {
            signal = Sleep(seen);
            // Only a Rest after the wake counts: the one before may have sent it to this sleep.
            rests = rests_.load(std::memory_order_relaxed);
        }
        if (signal == Signal::Stop) return;
        // After the job, or woken ahead of one: spinning for the next.
        if (signal == Signal::Job) seen = Take(seen);
    }
}

std::uint64_t WorkerPool::OpenAfter(std::uint64_t seen) const {
    std::uint64_t state = state_.load(std::memory_order_seq_cst);
    return (state & 1) != 0 && state != seen ? state : 0;
}

WorkerPool::Signal WorkerPool::Spin(std::uint64_t seen, std::uint64_t rests) const {
    auto deadline = std::chrono::steady_clock::now() + kSpinLimit;
    for (unsigned round = 1;; ++round) {
        if (stopping_.load(std::memory_order_relaxed)) return Signal::Stop;
        if (OpenAfter(seen) != 0) return Signal::Job;
        if (rests_.load(std::memory_order_relaxed) != rests) return Signal::Rest;
        // The clock costs more than a look at the state: read now and then.
        if (round % 64 == 0 && std::chrono::steady_clock::now() >= deadline) return Signal::TimedOut;
        GiveWay(round);
    }
}

WorkerPool::Signal WorkerPool::Sleep(std::uint64_t seen) {
    std::unique_lock lock(mutex_);
    std::uint64_t alarms = alarms_.load(std::memory_order_seq_cst);
    // Counted before the look at the state and the alarms: see WakeSleepers.
    sleepers_.fetch_add(1, std::memory_order_seq_cst);
    Signal signal = Signal::Stop;
    wake_.wait(lock, [&] {
        if (stopping_.load(std::memory_order_seq_cst)) {
            signal = Signal::Stop;
        } else if (OpenAfter(seen) != 0) {
            signal = Signal::Job;
        } else if (alarms_.load(std::memory_order_seq_cst) != alarms) {
            signal = Signal::Alarm;
        } else {
            return false;
        }
        return true;
    });
    sleepers_.fetch_sub(1, std::memory_order_relaxed);
    return signal;
}

std::uint64_t WorkerPool::Take(std::uint64_t seen) {
    std::uint64_t open = OpenAfter(seen);
    if (open == 0) return seen;  // closed already: every chunk was taken
    // Counted before the second look at the state, while the caller closes the job before it
    // looks at the count: either the caller waits for this thread, or this thread sees the job
    // closed and stays out of job_, which the next job rewrites.
    inside_.fetch_add(1, std::memory_order_seq_cst);
    if (state_.load(std::memory_order_seq_cst) == open) Drain(job_);
    inside_.fetch_sub(1, std::memory_order_release);
    return open;
}

void WorkerPool::Stop() {
    if (threads_.empty()) return;
    stopping_.store(true, std::memory_order_seq_cst);
    // Through the mutex, as in WakeSleepers: every sleeper either waits already or sees the flag.
    { std::lock_guard lock(mutex_); }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    stopping_.store(false, std::memory_order_relaxed);
}

}  // namespace eng
