/*
 * Works out the alpha, interactable and raycast state of an object from the groups on it and on
 * its parents. The three static queries share one upward walk and differ in their visitor: alpha
 * multiplies over the visited groups, while the two flags stop the walk at the first group that
 * says false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; the visitor
// returns false to stop early.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // The group is visited before its ignoreParentGroups is tested, so it still counts
            // itself and cuts off only what lies above.
            if (!visit(*group)) return;
            if (group->ignoreParentGroups()) return;
        }
    }
}
}  // namespace

void CanvasGroup::ReadFields(const Fields& fields) {
    fields.Get("alpha", alpha_);
    alpha_ = Clamp(alpha_);
    fields.Get("interactable", interactable_);
    fields.Get("blocksRaycasts", blocksRaycasts_);
    fields.Get("ignoreParentGroups", ignoreParentGroups_);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; with no group the alpha stays 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Overwriting is enough: the walk goes on only after a true, so the result is true only if
        // every visited group agreed.
        result = g.interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        result = g.blocksRaycasts();
        return result;
    });
    return result;
}

}  // namespace eng
