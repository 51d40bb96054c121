#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

// The pending delayed calls in due order: the earliest first, calls due at the same time in the
// order they were made. A battle keeps hundreds of thousands pending (a hit schedules one each),
// where one heap over all of them pays a walk through memory on every pop. But calls made with
// the same delay come due in the order they are made, so the queue files each call at the end
// of a run that is in order already (the run whose last call is the latest not after it) and
// merges only the first calls of the runs: a few runs for a few delays, each read front to back.
//
// Each call must be made after the one pushed before it (a greater seq); slot is the caller's.
class DueQueue {
  public:
    struct Call {
        double due = 0;
        std::uint64_t seq = 0;
        std::uint32_t slot = 0;
    };

    void Push(const Call& call);
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    // The earliest; the queue must not be empty.
    const Call& Top() const { return heads_.front().call; }
    void Pop();

    // Drops every call the predicate picks; the rest keep their order.
    template <class Pred>
    void EraseIf(Pred pick) {
        size_ = 0;
        for (std::uint32_t run : byLast_) {
            std::erase_if(runs_[run].calls, pick);
            size_ += runs_[run].calls.size();
        }
        Rebuild();
    }

  private:
    struct Run {
        std::deque<Call> calls;  // in due order, the next due at the front
        double last = 0;         // when the last call filed here is due (it may have gone since)
    };
    struct Head {
        Call call;
        std::uint32_t run = 0;
    };

    // The runs left after an erase, filed again by their last calls, and their heads.
    void Rebuild();
    void FreeRun(std::uint32_t run);

    std::vector<Run> runs_;
    std::vector<std::uint32_t> freeRuns_;
    // The runs that hold calls, by the due time of their last call, earliest first. Filing a call
    // at the end of the latest run not after it keeps this order without a sort.
    std::vector<std::uint32_t> byLast_;
    std::vector<Head> heads_;  // a heap of the first call of each run, the earliest on top
    std::size_t size_ = 0;
};

}  // namespace eng
