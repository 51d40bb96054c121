#pragma once

#include <vector>

#include "game/foundation/ui/UIID.h"
#include "game/foundation/util/SceneSingleton.h"

// The main scene's screen manager. For now it records what the game asked to open and close; the
// screens themselves come with the screen templates.
class UIManager : public SceneSingleton<UIManager> {
  public:
    void OpenUI(UIID id);
    void CloseUI(UIID id);
    void OpenQueueUI(UIID id);

    struct Request {
        enum class Kind { Open, Close, Queue } kind;
        UIID id;
        bool operator==(const Request&) const = default;
    };
    const std::vector<Request>& requests() const { return requests_; }

  private:
    std::vector<Request> requests_;
};
