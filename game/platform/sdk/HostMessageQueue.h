#pragma once

#include <mutex>
#include <string>
#include <vector>

// One message from the host: the name of the receiving method and its text argument.
struct HostMessage {
    std::string method;
    std::string text;
    bool operator==(const HostMessage&) const = default;
};

// Where the host's messages wait for the main thread. The host posts from its own thread (on
// Android, the UI thread), so posting is the one thing here that is safe from any thread.
class HostMessageQueue {
  public:
    static HostMessageQueue& Instance();

    void Post(std::string method, std::string text);
    // Everything posted so far, oldest first; the queue is empty afterwards.
    std::vector<HostMessage> TakeAll();

  private:
    std::mutex mutex_;
    std::vector<HostMessage> pending_;
};
