#pragma once

#include "engine/core/Component.h"

namespace eng {

class GameObject;

// Fades, locks or lets clicks through a whole subtree. Groups nest: alphas multiply, and one group
// that is not interactable (or lets raycasts through) decides for everything under it, up to a
// group that ignores its parents.
class CanvasGroup final : public Behaviour {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    void ReadFields(const Fields& fields) override;

    // What the enabled groups on the object and above it say.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

  private:
    static float Clamp(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
