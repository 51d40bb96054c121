#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;
class Object;

// Delayed calls and step routines of every behaviour, run on frame time once per frame. What a
// behaviour has is listed under it, so that cancelling, stopping or destroying it costs what it
// has, not what the world has. The calls due in a frame stay listed until each one runs: an
// earlier call of the batch may find a later one pending, cancel it, or end its owner.
class Scheduler {
  public:
    ~Scheduler();

    void AddInvoke(Behaviour* owner, MethodKey key, double due, std::function<void()> call);
    // key null: every delayed call of the owner.
    void CancelInvokes(const Behaviour* owner, const MethodKey* key);
    bool IsInvoking(const Behaviour* owner, const MethodKey* key) const;

    // owner, when set, is the object the routine belongs to if that is not the host: the
    // routine ends, without resuming, once that object is destroyed.
    RoutineHandle StartRoutine(Behaviour* host, Routine routine, const Object* owner = nullptr);
    void StopRoutine(const Behaviour* host, RoutineHandle handle);
    void StopRoutines(const Behaviour* host);
    std::size_t RoutineCount() const { return routines_.size() - endedRoutines_; }

    // A behaviour is being destroyed: its calls and routines end, also those of the running batch.
    void Forget(const Behaviour* behaviour);

    // Runs the delayed calls that are due (in due order), then resumes the routines that are due.
    void RunDue(double now, std::uint64_t frame);

  private:
    struct InvokeEntry {
        const Behaviour* owner;  // null once the owner is destroyed while its call runs
        MethodKey key;
        double due;
        std::uint64_t seq;
        std::function<void()> call;
        bool cancelled = false;
        bool inBatch = false;
    };
    struct RoutineEntry {
        const Behaviour* host = nullptr;  // null once the host is destroyed while the routine runs
        std::uint64_t id = 0;
        Routine::Handle handle;
        std::weak_ptr<const void> owner;
        bool hasOwner = false;
        std::uint64_t lastResumedFrame = 0;
        bool running = false;
        bool ended = false;
    };
    // What one behaviour has scheduled; dropped when it has nothing left.
    struct Listed {
        std::vector<InvokeEntry*> invokes;
        std::vector<RoutineEntry*> routines;
    };
    using ListedMap = std::unordered_map<const Behaviour*, Listed>;

    void TakeDueCalls(double now);
    void RunCall(InvokeEntry& entry);
    void Cancel(InvokeEntry& entry);
    template <class Entry>
    void Unlist(std::vector<Entry*> Listed::*list, const Behaviour* behaviour, const Entry& entry);
    void DropIfEmpty(ListedMap::iterator it);
    void CompactQueue();
    void Resume(RoutineEntry& entry, std::uint64_t frame);
    void End(RoutineEntry& entry);
    void SweepEnded();

    // A heap by (due, seq), the earliest first; cancelled entries stay until they come up or
    // until they are half of it.
    std::vector<std::unique_ptr<InvokeEntry>> queue_;
    std::size_t cancelledInQueue_ = 0;
    std::vector<std::unique_ptr<InvokeEntry>> batch_;  // the calls due in the running RunDue
    InvokeEntry* runningCall_ = nullptr;
    // In start order, which is resume order; ended entries stay until the next RunDue.
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::size_t endedRoutines_ = 0;
    ListedMap listed_;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t nextRoutineId_ = 0;
    bool inRun_ = false;  // RunDue is never re-entered: a call or routine cannot start a frame
};

}  // namespace eng
