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

}  // namespace

Scheduler::~Scheduler() {
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
    }
}

void Scheduler::AddInvoke(Behaviour* owner, MethodKey key, double due, InvokeCall call) {
    const Slot slot = NewInvokeSlot();
    InvokeEntry& entry = invokes_[slot];
    entry.owner = owner;
    entry.key = key;
    entry.call = call;
    entry.seq = nextSeq_++;
    entry.inBatch = false;
    LinkInvoke(listed_[owner], slot);
    queue_.Push(QueuedCall{due, entry.seq, slot});
}

Scheduler::Slot Scheduler::NewInvokeSlot() {
    if (freeInvokes_.empty()) {
        invokes_.emplace_back();
        return static_cast<Slot>(invokes_.size() - 1);
    }
    const Slot slot = freeInvokes_.back();
    freeInvokes_.pop_back();
    return slot;
}

void Scheduler::FreeInvokeSlot(Slot slot) {
    InvokeEntry& entry = invokes_[slot];
    entry.call = nullptr;
    entry.seq = 0;  // what still names the slot in the queue or the batch is stale from now on
    entry.owner = nullptr;
    entry.listed = nullptr;
    freeInvokes_.push_back(slot);
}

void Scheduler::LinkInvoke(Listed& listed, Slot slot) {
    InvokeEntry& entry = invokes_[slot];
    entry.listed = &listed;
    entry.prev = kNoSlot;
    entry.next = listed.invokes;
    if (listed.invokes != kNoSlot) invokes_[listed.invokes].prev = slot;
    listed.invokes = slot;
}

void Scheduler::UnlinkInvoke(Slot slot) {
    InvokeEntry& entry = invokes_[slot];
    if (entry.prev != kNoSlot) {
        invokes_[entry.prev].next = entry.next;
    } else {
        entry.listed->invokes = entry.next;
    }
    if (entry.next != kNoSlot) invokes_[entry.next].prev = entry.prev;
}

void Scheduler::CancelInvokes(const Behaviour* owner, const MethodKey* key) {
    auto it = listed_.find(owner);
    if (it == listed_.end()) return;
    for (Slot slot = it->second.invokes; slot != kNoSlot;) {
        const Slot next = invokes_[slot].next;  // read first: the cancel frees the entry
        if (!key || invokes_[slot].key == *key) {
            UnlinkInvoke(slot);
            Cancel(slot);
        }
        slot = next;
    }
    DropIfEmpty(it);
    if (staleInQueue_ * 2 > queue_.size()) CompactQueue();
}

void Scheduler::Cancel(Slot slot) {
    // One of the running batch is skipped when its turn comes; a queued one waits to be swept.
    if (!invokes_[slot].inBatch) ++staleInQueue_;
    FreeInvokeSlot(slot);
}

bool Scheduler::IsInvoking(const Behaviour* owner, const MethodKey* key) const {
    auto it = listed_.find(owner);
    if (it == listed_.end()) return false;
    for (Slot slot = it->second.invokes; slot != kNoSlot; slot = invokes_[slot].next) {
        if (!key || invokes_[slot].key == *key) return true;
    }
    return false;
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
    if (runningOwner_ == behaviour) runningOwner_ = nullptr;
    auto it = listed_.find(behaviour);
    if (it == listed_.end()) return;
    Listed gone = std::move(it->second);
    listed_.erase(it);
    // The whole list goes, so its entries are not unlinked one by one.
    for (Slot slot = gone.invokes; slot != kNoSlot;) {
        const Slot next = invokes_[slot].next;
        Cancel(slot);
        slot = next;
    }
    for (RoutineEntry* r : gone.routines) {
        r->host = nullptr;  // a segment running now must not name it when it fails
        End(*r);
    }
    if (staleInQueue_ * 2 > queue_.size()) CompactQueue();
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
        UnlistRoutine(entry);
        End(entry);
    }
}

void Scheduler::UnlistRoutine(const RoutineEntry& entry) {
    auto it = listed_.find(entry.host);
    ENG_ASSERT(it != listed_.end());
    std::vector<RoutineEntry*>& routines = it->second.routines;
    auto found = std::find(routines.begin(), routines.end(), &entry);
    ENG_ASSERT(found != routines.end());
    routines.erase(found);
    DropIfEmpty(it);
}

void Scheduler::DropIfEmpty(ListedMap::iterator it) {
    if (it->second.Empty()) listed_.erase(it);
}

void Scheduler::CompactQueue() {
    // Once stale slots are half the queue: the walk is paid for by the cancels.
    queue_.EraseIf([this](const QueuedCall& queued) { return IsStale(queued); });
    staleInQueue_ = 0;
}

void Scheduler::TakeDueCalls(double now) {
    while (!queue_.empty() && queue_.Top().due <= now) {
        const QueuedCall queued = queue_.Top();
        queue_.Pop();
        if (IsStale(queued)) {
            --staleInQueue_;
            continue;
        }
        // Off the queue, yet still listed under its owner until its turn comes.
        invokes_[queued.slot].inBatch = true;
        batch_.push_back(queued);
    }
}

void Scheduler::RunCall(Slot slot) {
    InvokeEntry& entry = invokes_[slot];
    // No longer pending once it runs: a call that cancels or asks for its own method finds only
    // the calls still to come.
    UnlinkInvoke(slot);
    if (entry.listed->Empty()) listed_.erase(entry.owner);
    // Taken out and the slot freed before the call: the calls it makes may reuse the slot or grow
    // the entries under it.
    const InvokeCall call = entry.call;
    const MethodKey key = entry.key;
    Behaviour& owner = *entry.owner;
    runningOwner_ = &owner;
    FreeInvokeSlot(slot);
    try {
        call(owner, key);
    } catch (...) {
        ReportException("delayed call", OwnerName(runningOwner_), std::current_exception());
    }
    runningOwner_ = nullptr;
}

void Scheduler::RunDue(double now, std::uint64_t frame) {
    ENG_ASSERT(!inRun_ && batch_.empty());
    inRun_ = true;
    // Calls made during the batch wait for the next frame, even those due at once.
    TakeDueCalls(now);
    for (const QueuedCall& queued : batch_) {
        // A call cancelled by an earlier one of the batch has freed its slot, maybe for a new call.
        if (!IsStale(queued)) RunCall(queued.slot);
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
            UnlistRoutine(r);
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
