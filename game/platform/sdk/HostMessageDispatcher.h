#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/platform/sdk/HostMessageQueue.h"

// Calls a receiver's handler by the method name a host message carries.
class HostMessageDispatcher {
  public:
    using Handler = std::function<void(const std::string& text)>;

    void On(std::string method, Handler handler);
    // A message naming no handler is logged and dropped.
    void Dispatch(const HostMessage& message) const;
    // Dispatches everything waiting in the queue, in the order it was posted.
    void DrainFrom(HostMessageQueue& queue) const;

  private:
    std::map<std::string, Handler, std::less<>> handlers_;
};
