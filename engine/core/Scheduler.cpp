#include "engine/core/Scheduler.h"

#include <algorithm>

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

void Scheduler::AddInvoke(Behaviour* owner, MethodKey key, double due, std::function<void()> call) {
    invokes_.push_back(
        std::make_shared<InvokeEntry>(InvokeEntry{owner, key, due, nextSeq_++, std::move(call)}));
}

void Scheduler::CancelInvokes(const Behaviour* owner, const MethodKey* key) {
    std::erase_if(invokes_, [&](const std::shared_ptr<InvokeEntry>& e) {
        if (e->owner != owner || (key && !(e->key == *key))) return false;
        e->cancelled = true;
        return true;
    });
}

bool Scheduler::IsInvoking(const Behaviour* owner, const MethodKey* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const std::shared_ptr<InvokeEntry>& e) {
        return e->owner == owner && (!key || e->key == *key);
    });
}

RoutineHandle Scheduler::StartRoutine(Behaviour* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{owner, ++nextRoutineId_, handle});
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    // The first segment runs at once, inside the caller's frame; it does not count as this
    // frame's resume, so a routine that waits a frame or 0 s continues on the next frame.
    Resume(ref, 0);
    ref.lastResumedFrame = Time::frameCount();
    Sweep();
    return RoutineHandle{ref.stopped ? 0 : ref.id};
}

void Scheduler::StopRoutine(const Behaviour* owner, RoutineHandle handle) {
    for (auto& r : routines_) {
        if (r->id == handle.id && r->owner == owner) Stop(*r);
    }
    Sweep();
}

void Scheduler::StopRoutines(const Behaviour* owner) {
    for (auto& r : routines_) {
        if (r->owner == owner) Stop(*r);
    }
    Sweep();
}

void Scheduler::Stop(RoutineEntry& entry) {
    entry.stopped = true;
    // A routine that stops itself is destroyed once its segment has returned.
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::Resume(RoutineEntry& entry, std::uint64_t frame) {
    entry.running = true;
    entry.lastResumedFrame = frame;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        ReportException("routine", OwnerName(entry.owner), promise.error);
        promise.error = nullptr;
        entry.stopped = true;
    }
    if (entry.stopped || entry.handle.done()) {
        entry.stopped = true;
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::Sweep() {
    if (inRun_) return;
    std::erase_if(routines_,
                  [](const std::unique_ptr<RoutineEntry>& r) { return r->stopped && !r->running; });
}

void Scheduler::RunDue(double now, std::uint64_t frame) {
    std::vector<std::shared_ptr<InvokeEntry>> due;
    for (const auto& e : invokes_) {
        if (e->due <= now) due.push_back(e);
    }
    if (!due.empty()) {
        std::erase_if(invokes_, [now](const std::shared_ptr<InvokeEntry>& e) { return e->due <= now; });
        std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
            return a->due != b->due ? a->due < b->due : a->seq < b->seq;
        });
        for (const auto& e : due) {
            if (e->cancelled) continue;
            e->cancelled = true;  // a call that cancels its own method must not find itself pending
            Guarded("delayed call", OwnerName(e->owner), e->call);
        }
    }

    // Routines started during this pass wait for the next frame: walk only the ones present now.
    std::size_t count = routines_.size();
    inRun_ = true;
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& r = *routines_[i];
        if (r.stopped || r.lastResumedFrame >= frame) continue;
        const auto& promise = r.handle.promise();
        if (promise.resumeFrame > frame || promise.resumeAt > now) continue;
        Resume(r, frame);
    }
    inRun_ = false;
    Sweep();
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
