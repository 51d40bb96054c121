/*
 * Maps method names to handlers and feeds them queued host messages.
 */
#include "game/platform/sdk/HostMessageDispatcher.h"

#include <utility>

#include "game/foundation/log/Log.h"

void HostMessageDispatcher::On(std::string method, Handler handler) {
    // Registering a name again replaces its earlier handler.
    handlers_[std::move(method)] = std::move(handler);
}

void HostMessageDispatcher::Dispatch(const HostMessage& message) const {
    auto it = handlers_.find(message.method);
    if (it == handlers_.end()) {
        Log::Warning("Host message has no receiver: " + message.method);
        return;
    }
    it->second(message.text);
}

void HostMessageDispatcher::DrainFrom(HostMessageQueue& queue) const {
    // The batch is taken once, so a message posted while a handler runs waits for the next drain.
    for (const auto& message : queue.TakeAll())
        Dispatch(message);
}
