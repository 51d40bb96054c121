#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

constexpr std::size_t kEntryReadAhead = 8;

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
    LinkInvoke(ListFor(*owner), slot);
    queue_.Push(QueuedCall{due, entry.seq, slot});
}

Scheduler::Listed* Scheduler::ListedOf(const Behaviour* behaviour) {
    return const_cast<Listed*>(static_cast<const Scheduler*>(this)->ListedOf(behaviour));
}

const Scheduler::Listed* Scheduler::ListedOf(const Behaviour* behaviour) const {
    if (!behaviour || behaviour->scheduleRecord_ == kNoRecord) return nullptr;
    return &listed_[behaviour->scheduleRecord_];
}

Scheduler::Listed& Scheduler::ListFor(Behaviour& behaviour) {
    if (behaviour.scheduleRecord_ != kNoRecord) return listed_[behaviour.scheduleRecord_];
    if (freeRecords_.empty()) {
        behaviour.scheduleRecord_ = static_cast<std::uint32_t>(listed_.size());
        return listed_.emplace_back();
    }
    behaviour.scheduleRecord_ = freeRecords_.back();
    freeRecords_.pop_back();
    return listed_[behaviour.scheduleRecord_];
}

void Scheduler::DropIfEmpty(Behaviour& behaviour) {
    Listed& listed = listed_[behaviour.scheduleRecord_];
    if (!listed.Empty()) return;
    // A freed record keeps its routine list's memory for the next behaviour to take it.
    freeRecords_.push_back(behaviour.scheduleRecord_);
    behaviour.scheduleRecord_ = kNoRecord;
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
    freeInvokes_.push_back(slot);
}

void Scheduler::LinkInvoke(Listed& listed, Slot slot) {
    InvokeEntry& entry = invokes_[slot];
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
        listed_[entry.owner->scheduleRecord_].invokes = entry.next;
    }
    if (entry.next != kNoSlot) invokes_[entry.next].prev = entry.prev;
}

void Scheduler::CancelInvokes(Behaviour* owner, const MethodKey* key) {
    const Listed* listed = ListedOf(owner);
    if (!listed) return;
    for (Slot slot = listed->invokes; slot != kNoSlot;) {
        const Slot next = invokes_[slot].next;  // read first: the cancel frees the entry
        if (!key || invokes_[slot].key == *key) {
            UnlinkInvoke(slot);
            Cancel(slot);
        }
        slot = next;
    }
    DropIfEmpty(*owner);
    if (staleInQueue_ * 2 > queue_.size()) CompactQueue();
}

void Scheduler::Cancel(Slot slot) {
    // One of the running batch is skipped when its turn comes; a queued one waits to be swept.
    if (!invokes_[slot].inBatch) ++staleInQueue_;
    FreeInvokeSlot(slot);
}

bool Scheduler::IsInvoking(const Behaviour* owner, const MethodKey* key) const {
    const Listed* listed = ListedOf(owner);
    if (!listed) return false;
    for (Slot slot = listed->invokes; slot != kNoSlot; slot = invokes_[slot].next) {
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
    ListFor(*host).routines.push_back(&ref);
    routines_.push_back(std::move(entry));
    // The first segment runs at once, inside the caller's frame; it does not count as this
    // frame's resume, so a routine that waits a frame or 0 s continues on the next frame.
    Resume(ref, 0);
    ref.lastResumedFrame = Time::frameCount();
    return RoutineHandle{ref.ended ? 0 : ref.id};
}

void Scheduler::StopRoutine(Behaviour* host, RoutineHandle handle) {
    Listed* listed = ListedOf(host);
    if (!listed) return;
    auto& routines = listed->routines;
    auto found = std::find_if(routines.begin(), routines.end(),
                              [&](const RoutineEntry* r) { return r->id == handle.id; });
    if (found == routines.end()) return;
    RoutineEntry& entry = **found;
    routines.erase(found);
    DropIfEmpty(*host);
    End(entry);
}

void Scheduler::StopRoutines(Behaviour* host) {
    Listed* listed = ListedOf(host);
    if (!listed || listed->routines.empty()) return;
    // Taken out first: ending a routine runs its locals' destructors, which may schedule anew.
    std::vector<RoutineEntry*> routines = std::exchange(listed->routines, {});
    DropIfEmpty(*host);
    for (RoutineEntry* r : routines)
        End(*r);
}

void Scheduler::Forget(Behaviour* behaviour) {
    if (runningOwner_ == behaviour) runningOwner_ = nullptr;
    Listed* listed = ListedOf(behaviour);
    if (!listed) return;
    Listed gone = std::exchange(*listed, {});
    DropIfEmpty(*behaviour);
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
    Listed* listed = ListedOf(entry.host);
    ENG_ASSERT(listed);
    std::vector<RoutineEntry*>& routines = listed->routines;
    auto found = std::find(routines.begin(), routines.end(), &entry);
    ENG_ASSERT(found != routines.end());
    routines.erase(found);
    DropIfEmpty(*entry.host);
}

void Scheduler::CompactQueue() {
    // Once stale slots are half the queue: the walk is paid for by the cancels.
    queue_.EraseIf([this](const QueuedCall& queued) { return IsStale(queued); });
    staleInQueue_ = 0;
}

void Scheduler::TakeDueCalls(double now) {
    while (!queue_.empty() && queue_.Top().due <= now) {
        batch_.push_back(queue_.Top());
        queue_.Pop();
    }
    // The entries of a crowd's calls lie all over invokes_: all the calls due are known by now, so
    // the entry of one a few places ahead is asked for while this one's is read, and the waits
    // overlap. Nothing runs before the batch is sorted out, so it is as if each call was looked
    // at as it left the queue.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        if (i + kEntryReadAhead < batch_.size())
            __builtin_prefetch(&invokes_[batch_[i + kEntryReadAhead].slot]);
        const QueuedCall queued = batch_[i];
        if (IsStale(queued)) {
            --staleInQueue_;
            continue;
        }
        // Off the queue, yet still listed under its owner until its turn comes.
        invokes_[queued.slot].inBatch = true;
        batch_[kept++] = queued;
    }
    batch_.resize(kept);
}

void Scheduler::RunCall(Slot slot) {
    InvokeEntry& entry = invokes_[slot];
    // No longer pending once it runs: a call that cancels or asks for its own method finds only
    // the calls still to come.
    UnlinkInvoke(slot);
    DropIfEmpty(*entry.owner);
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
