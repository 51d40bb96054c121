#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (when interactable); its graphic (a check mark) is shown
// while on. In a group, turning one on turns the others off, and the group keeps one on unless
// it allows all off. Template bindings of "onValueChanged" run first, then code listeners.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_; }

    void OnPointerClick(PointerEventData& event) override;

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const Fields& fields) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    void Notify();

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
    Graphic* graphic_ = nullptr;
    std::vector<std::function<void(bool)>> boundChanges_;
};

class ToggleGroup final : public Behaviour {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void ReadFields(const Fields& fields) override;

  private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnOthersOff(const Toggle& on);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace eng
