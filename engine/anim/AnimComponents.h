#pragma once

namespace eng {

// SkeletonAnimation, SkeletonGraphic and Animator, by class name for templates.
void RegisterAnimComponents();

}  // namespace eng
