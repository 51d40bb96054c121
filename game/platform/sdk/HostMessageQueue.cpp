/*
 * Hands messages between threads through one mutex-guarded vector.
 */
#include "game/platform/sdk/HostMessageQueue.h"

#include <utility>

HostMessageQueue& HostMessageQueue::Instance() {
    static HostMessageQueue queue;
    return queue;
}

void HostMessageQueue::Post(std::string method, std::string text) {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(method), std::move(text)});
}

std::vector<HostMessage> HostMessageQueue::TakeAll() {
    std::vector<HostMessage> taken;
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock brief and lets handlers run after it is released, so they may post
    // without deadlocking.
    taken.swap(pending_);
    return taken;
}
