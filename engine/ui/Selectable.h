#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

// What buttons, toggles, sliders and input fields share: an interactable switch (also decided by
// the canvas groups above), and a tint on a target graphic while pressed or disabled.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and under groups that allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(Color color) { pressedColor_ = color; }
    Color disabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color color) { disabledColor_ = color; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const Fields& fields) override;

  protected:
    void RefreshTint();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Weak<Graphic> targetGraphic_;
    Color pressedColor_{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor_{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace eng
