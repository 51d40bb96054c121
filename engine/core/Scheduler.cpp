#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

const std::string& OwnerName(const Behaviour* owner) {
    static const std::string none;
    return owner ? owner->name() : none;
}

// The queue's heap order: the earliest due first, calls due at the same time in the order made.
constexpr auto kLater = [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due > b->due : a->seq > b->seq;
};

}  // namespace

Scheduler::~Scheduler() {
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
    }
}

void Scheduler::AddInvoke(Behaviour* owner, MethodKey key, double due, std::function<void()> call) {
    auto entry = std::make_unique<InvokeEntry>(InvokeEntry{owner, key, due, nextSeq_++, std::move(call)});
    listed_[owner].invokes.push_back(entry.get());
    queue_.push_back(std::move(entry));
    std::push_heap(queue_.begin(), queue_.end(), kLater);
}

void Scheduler::CancelInvokes(const Behaviour* owner, const MethodKey* key) {
    auto it = listed_.find(owner);
    if (it == listed_.end()) return;
    std::erase_if(it->second.invokes, [&](InvokeEntry* e) {
        if (key && !(e->key == *key)) return false;
        Cancel(*e);
        return true;
    });
    DropIfEmpty(it);
    if (cancelledInQueue_ * 2 > queue_.size()) CompactQueue();
}

void Scheduler::Cancel(InvokeEntry& entry) {
    entry.cancelled = true;
    // One of the running batch is skipped when its turn comes; a queued one waits to be swept.
    if (!entry.inBatch) ++cancelledInQueue_;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const MethodKey* key) const {
    auto it = listed_.find(owner);
    if (it == listed_.end()) return false;
    const auto& invokes = it->second.invokes;
    if (!key) return !invokes.empty();
    return std::any_of(invokes.begin(), invokes.end(), [&](const InvokeEntry* e) { return e->key == *key; });
}

RoutineHandle Scheduler::StartRoutine(Behaviour* host, Routine routine, const Object* owner) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->host = host;
    entry->id = ++nextRoutineId_;
    entry->handle = handle;
    if (owner) {
        entry->owner = owner->LifeToken();
        entry->hasOwner = true;
    }
    RoutineEntry& ref = *entry;
    listed_[host].routines.push_back(&ref);
    routines_.push_back(std::move(entry));
    // The first segment runs at once, inside the caller's frame; it does not count as this
    // frame's resume, so a routine that waits a frame or 0 s continues on the next frame.
    Resume(ref, 0);
    ref.lastResumedFrame = Time::frameCount();
    return RoutineHandle{ref.ended ? 0 : ref.id};
}

void Scheduler::StopRoutine(const Behaviour* host, RoutineHandle handle) {
    auto it = listed_.find(host);
    if (it == listed_.end()) return;
    auto& routines = it->second.routines;
    auto found = std::find_if(routines.begin(), routines.end(),
                              [&](const RoutineEntry* r) { return r->id == handle.id; });
    if (found == routines.end()) return;
    RoutineEntry& entry = **found;
    routines.erase(found);
    DropIfEmpty(it);
    End(entry);
}

void Scheduler::StopRoutines(const Behaviour* host) {
    auto it = listed_.find(host);
    if (it == listed_.end() || it->second.routines.empty()) return;
    // Taken out first: ending a routine runs its locals' destructors, which may schedule anew.
    std::vector<RoutineEntry*> routines = std::exchange(it->second.routines, {});
    DropIfEmpty(it);
    for (RoutineEntry* r : routines)
        End(*r);
}

void Scheduler::Forget(const Behaviour* behaviour) {
    if (runningCall_ && runningCall_->owner == behaviour) runningCall_->owner = nullptr;
    auto it = listed_.find(behaviour);
    if (it == listed_.end()) return;
    Listed gone = std::move(it->second);
    listed_.erase(it);
    for (InvokeEntry* e : gone.invokes)
        Cancel(*e);
    for (RoutineEntry* r : gone.routines) {
        r->host = nullptr;  // a segment running now must not name it when it fails
        End(*r);
    }
    if (cancelledInQueue_ * 2 > queue_.size()) CompactQueue();
}

void Scheduler::End(RoutineEntry& entry) {
    ENG_ASSERT(!entry.ended);
    entry.ended = true;
    ++endedRoutines_;
    // A routine that ends during its own segment is destroyed once the segment has returned.
    if (!entry.running && entry.handle) std::exchange(entry.handle, {}).destroy();
}

void Scheduler::Resume(RoutineEntry& entry, std::uint64_t frame) {
    entry.running = true;
    entry.lastResumedFrame = frame;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    bool failed = promise.error != nullptr;
    if (failed) {
        ReportException("routine", OwnerName(entry.host), promise.error);
        promise.error = nullptr;
    }
    if (entry.ended) {
        std::exchange(entry.handle, {}).destroy();  // stopped during the segment, already unlisted
    } else if (failed || entry.handle.done()) {
        Unlist(&Listed::routines, entry.host, entry);
        End(entry);
    }
}

template <class Entry>
void Scheduler::Unlist(std::vector<Entry*> Listed::*list, const Behaviour* behaviour, const Entry& entry) {
    auto it = listed_.find(behaviour);
    ENG_ASSERT(it != listed_.end());
    std::vector<Entry*>& entries = it->second.*list;
    auto found = std::find(entries.begin(), entries.end(), &entry);
    ENG_ASSERT(found != entries.end());
    entries.erase(found);
    DropIfEmpty(it);
}

void Scheduler::DropIfEmpty(ListedMap::iterator it) {
    if (it->second.invokes.empty() && it->second.routines.empty()) listed_.erase(it);
}

void Scheduler::CompactQueue() {
    // Once cancelled calls are half the queue: the walk is paid for by the cancels.
    std::erase_if(queue_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
    std::make_heap(queue_.begin(), queue_.end(), kLater);
    cancelledInQueue_ = 0;
}

void Scheduler::TakeDueCalls(double now) {
    while (!queue_.empty() && queue_.front()->due <= now) {
        std::pop_heap(queue_.begin(), queue_.end(), kLater);
        std::unique_ptr<InvokeEntry> entry = std::move(queue_.back());
        queue_.pop_back();
        if (entry->cancelled) {
            --cancelledInQueue_;
            continue;
        }
        // Off the queue, yet still listed under its owner until its turn comes.
        entry->inBatch = true;
        batch_.push_back(std::move(entry));
    }
}

void Scheduler::RunCall(InvokeEntry& entry) {
    // No longer pending once it runs: a call that cancels or asks for its own method finds only
    // the calls still to come.
    Unlist(&Listed::invokes, entry.owner, entry);
    runningCall_ = &entry;
    try {
        entry.call();
    } catch (...) {
        ReportException("delayed call", OwnerName(entry.owner), std::current_exception());
    }
    runningCall_ = nullptr;
}

void Scheduler::RunDue(double now, std::uint64_t frame) {
    ENG_ASSERT(!inRun_ && batch_.empty());
    inRun_ = true;
    // Calls made during the batch wait for the next frame, even those due at once.
    TakeDueCalls(now);
    for (const auto& entry : batch_) {
        if (!entry->cancelled) RunCall(*entry);
    }
    batch_.clear();

    // Routines started during this pass wait for the next frame: walk only the ones present now.
    // Nothing is swept before the walk is over, so the index holds.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& r = *routines_[i];
        if (r.ended) continue;
        if (r.hasOwner && r.owner.expired()) {
            // Its owner is gone: never resumed into it, and its frame is freed now, not when due.
            Unlist(&Listed::routines, r.host, r);
            End(r);
            continue;
        }
        if (r.lastResumedFrame >= frame) continue;
        const auto& promise = r.handle.promise();
        if (promise.resumeFrame > frame || promise.resumeAt > now) continue;
        Resume(r, frame);
    }
    inRun_ = false;
    if (endedRoutines_ > 0) SweepEnded();
}

void Scheduler::SweepEnded() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) {
        ENG_ASSERT(!r->running);  // no segment runs between frames' passes
        return r->ended;
    });
    endedRoutines_ = 0;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    h.promise().resumeAt = Time::timeAsDouble() + seconds;
    h.promise().resumeFrame = Time::frameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().resumeAt = 0;
    h.promise().resumeFrame = Time::frameCount() + 1;
}

}  // namespace eng
