#include "engine/core/DueQueue.h"

#include "engine/core/Assert.h"

namespace eng {

namespace {

// The heap's order: the earliest due on top, calls due at the same time in the order made.
constexpr auto kLater = [](const auto& a, const auto& b) {
    return a.call.due != b.call.due ? a.call.due > b.call.due : a.call.seq > b.call.seq;
};

}  // namespace

void DueQueue::Push(const Call& call) {
    ++size_;
    // The first run whose last call is due after this one; the run before it may take the call.
    auto after = std::upper_bound(byLast_.begin(), byLast_.end(), call.due,
                                  [this](double due, std::uint32_t run) { return due < runs_[run].last; });
    if (after != byLast_.begin()) {
        // Made after every call there, and not due before the last: the run stays in order, and
        // its head (on the heap already) stays its head. The run after it is due later still, so
        // byLast_ stays in order too.
        Run& run = runs_[*std::prev(after)];
        run.calls.push_back(call);
        run.last = call.due;
        return;
    }
    // Due before every run ends: a run of its own, first by its last call.
    std::uint32_t index = 0;
    if (freeRuns_.empty()) {
        index = static_cast<std::uint32_t>(runs_.size());
        runs_.emplace_back();
    } else {
        index = freeRuns_.back();
        freeRuns_.pop_back();
    }
    Run& run = runs_[index];
    run.calls.push_back(call);
    run.last = call.due;
    byLast_.insert(byLast_.begin(), index);
    heads_.push_back({call, index});
    std::push_heap(heads_.begin(), heads_.end(), kLater);
}

void DueQueue::Pop() {
    ENG_ASSERT(size_ > 0);
    --size_;
    std::pop_heap(heads_.begin(), heads_.end(), kLater);
    const std::uint32_t index = heads_.back().run;
    heads_.pop_back();
    Run& run = runs_[index];
    run.calls.pop_front();
    if (!run.calls.empty()) {
        heads_.push_back({run.calls.front(), index});
        std::push_heap(heads_.begin(), heads_.end(), kLater);
        return;
    }
    // Found by its last call among the runs that end at the same time.
    auto it = std::lower_bound(byLast_.begin(), byLast_.end(), run.last,
                               [this](std::uint32_t r, double due) { return runs_[r].last < due; });
    while (*it != index)
        ++it;
    byLast_.erase(it);
    FreeRun(index);
}

void DueQueue::Rebuild() {
    // The runs keep their order by last call: an erase only empties some of them.
    std::erase_if(byLast_, [this](std::uint32_t run) {
        if (!runs_[run].calls.empty()) return false;
        FreeRun(run);
        return true;
    });
    heads_.clear();
    for (std::uint32_t run : byLast_)
        heads_.push_back({runs_[run].calls.front(), run});
    std::make_heap(heads_.begin(), heads_.end(), kLater);
}

void DueQueue::FreeRun(std::uint32_t run) {
    runs_[run].calls.clear();
    freeRuns_.push_back(run);
}

}  // namespace eng
