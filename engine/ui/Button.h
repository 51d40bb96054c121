#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A click target. The template's bound handlers run first, in their listed order, then the
// listeners added by code, in the order added; nothing runs while it is not interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    // Listeners added at run time; Clear() drops them and leaves the template's bindings.
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    // Runs the click as a tap would (when interactable).
    void Press();

    void ReadFields(const Fields& fields) override;

  private:
    std::vector<std::function<void()>> boundClicks_;
};

}  // namespace eng
