#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;

// Delayed calls and step routines of every behaviour, run on frame time once per frame.
class Scheduler {
  public:
    ~Scheduler();

    void AddInvoke(Behaviour* owner, MethodKey key, double due, std::function<void()> call);
    // key null: every delayed call of the owner.
    void CancelInvokes(const Behaviour* owner, const MethodKey* key);
    bool IsInvoking(const Behaviour* owner, const MethodKey* key) const;

    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(const Behaviour* owner, RoutineHandle handle);
    void StopRoutines(const Behaviour* owner);
    std::size_t RoutineCount() const { return routines_.size(); }

    // Runs the delayed calls that are due (in due order), then resumes the routines that are due.
    void RunDue(double now, std::uint64_t frame);

  private:
    struct InvokeEntry {
        Behaviour* owner;
        MethodKey key;
        double due;
        std::uint64_t seq;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Behaviour* owner;
        std::uint64_t id;
        Routine::Handle handle;
        std::uint64_t lastResumedFrame = 0;
        bool running = false;
        bool stopped = false;
    };

    void Resume(RoutineEntry& entry, std::uint64_t frame);
    void Stop(RoutineEntry& entry);
    void Sweep();

    std::vector<std::shared_ptr<InvokeEntry>> invokes_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t nextRoutineId_ = 0;
    bool inRun_ = false;  // no sweeping while RunDue walks the routines by index
};

}  // namespace eng
