/*
 * Ties three component class names to their C++ types in the component registry, the table through
 * which templates can ask for them by text.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/resources/ComponentRegistry.h"

namespace eng {

void RegisterAnimComponents() {
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace eng
