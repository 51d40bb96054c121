#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DueQueue.h"
#include "engine/core/LifeTable.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;
class Object;

// Delayed calls and step routines of every behaviour, run on frame time once per frame. What a
// behaviour has is listed under it, in a record the behaviour points at, so that cancelling,
// stopping or destroying it costs what it has, not what the world has (nothing for a behaviour
// with nothing scheduled). The calls due in a frame stay listed until each one runs: an
// earlier call of the batch may find a later one pending, cancel it, or end its owner.
// A delayed call costs one push and one pop of the due queue: its entry is a reused slot, and the
// queue holds what orders it, so thousands a frame allocate little once the slots have grown.
class Scheduler {
  public:
    ~Scheduler();

    // call(owner, key) runs the method the key names on the owner.
    using InvokeCall = void (*)(Behaviour& owner, const MethodKey& key);
    void AddInvoke(Behaviour* owner, MethodKey key, double due, InvokeCall call);
    // key null: every delayed call of the owner.
    void CancelInvokes(Behaviour* owner, const MethodKey* key);
    bool IsInvoking(const Behaviour* owner, const MethodKey* key) const;

    // owner, when set, is the object the routine belongs to if that is not the host: the
    // routine ends, without resuming, once that object is destroyed.
    RoutineHandle StartRoutine(Behaviour* host, Routine routine, const Object* owner = nullptr);
    void StopRoutine(Behaviour* host, RoutineHandle handle);
    void StopRoutines(Behaviour* host);
    std::size_t RoutineCount() const { return routines_.size() - endedRoutines_; }

    // A behaviour is being destroyed: its calls and routines end, also those of the running batch.
    void Forget(Behaviour* behaviour);

    // Runs the delayed calls that are due (in due order), then resumes the routines that are due.
    void RunDue(double now, std::uint64_t frame);

  private:
    using Slot = std::uint32_t;
    static constexpr Slot kNoSlot = ~Slot{0};
    struct Listed;

    // One pending delayed call, in a slot of invokes_ that is reused once the call has run or been
    // cancelled.
    struct InvokeEntry {
        Behaviour* owner = nullptr;
        MethodKey key;
        InvokeCall call = nullptr;
        std::uint64_t seq = 0;  // 0 while the slot is free; a queue or batch slot of another seq is stale
        Slot prev = kNoSlot;    // neighbours among the owner's pending calls, listed in its record
        Slot next = kNoSlot;
        bool inBatch = false;
    };
    // A call's place in due order, kept apart from the entry so that the queue orders calls
    // without leaving its own memory.
    using QueuedCall = DueQueue::Call;
    struct RoutineEntry {
        Behaviour* host = nullptr;  // null once the host is destroyed while the routine runs
        std::uint64_t id = 0;
        Routine::Handle handle;
        ObjectLife owner;
        bool hasOwner = false;
        std::uint64_t lastResumedFrame = 0;
        bool running = false;
        bool ended = false;
    };
    // What one behaviour has scheduled, in the record its scheduleRecord_ names; the record is
    // freed for reuse (and the behaviour points at none) once it has nothing left.
    struct Listed {
        Slot invokes = kNoSlot;  // first of a list linked through the entries, in no particular order
        std::vector<RoutineEntry*> routines;
        bool Empty() const { return invokes == kNoSlot && routines.empty(); }
    };
    static constexpr std::uint32_t kNoRecord = ~std::uint32_t{0};

    // The behaviour's record, or null when it has nothing scheduled.
    Listed* ListedOf(const Behaviour* behaviour);
    const Listed* ListedOf(const Behaviour* behaviour) const;
    // The same, made when it has none. References into listed_ last until the next one is made.
    Listed& ListFor(Behaviour& behaviour);
    void DropIfEmpty(Behaviour& behaviour);

    Slot NewInvokeSlot();
    void FreeInvokeSlot(Slot slot);
    void LinkInvoke(Listed& listed, Slot slot);
    void UnlinkInvoke(Slot slot);  // of a pending call, whose owner is listed
    bool IsStale(const QueuedCall& queued) const { return invokes_[queued.slot].seq != queued.seq; }
    void TakeDueCalls(double now);
    void RunCall(Slot slot);
    void Cancel(Slot slot);  // of a call already unlinked from its owner
    void UnlistRoutine(const RoutineEntry& entry);
    void CompactQueue();
    void Resume(RoutineEntry& entry, std::uint64_t frame);
    void End(RoutineEntry& entry);
    void SweepEnded();

    std::vector<InvokeEntry> invokes_;
    std::vector<Slot> freeInvokes_;
    // By (due, seq), the earliest first. A cancelled call frees its entry at once and leaves a
    // stale slot here until it comes up or until stale slots are half of the queue.
    DueQueue queue_;
    std::size_t staleInQueue_ = 0;
    std::vector<QueuedCall> batch_;  // the calls due in the running RunDue, in due order
    // Held apart from the entry, whose slot is reused while the call runs.
    const Behaviour* runningOwner_ = nullptr;
    // In start order, which is resume order; ended entries stay until the next RunDue.
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::size_t endedRoutines_ = 0;
    std::vector<Listed> listed_;
    std::vector<std::uint32_t> freeRecords_;
    std::uint64_t nextSeq_ = 1;  // 0 marks a free entry
    std::uint64_t nextRoutineId_ = 0;
    bool inRun_ = false;  // RunDue is never re-entered: a call or routine cannot start a frame
};

}  // namespace eng
