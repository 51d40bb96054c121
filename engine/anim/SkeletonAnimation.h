#pragma once

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Object.h"

namespace eng {

class SpriteRenderer;

// A skeleton in the world, drawn through a sprite renderer: the one its template names, else one
// on its object, else the first among its children. Frame offsets and scales move the renderer's
// object from where its template put it, so they apply only when the renderer sits on a child.
class SkeletonAnimation final : public SkeletonComponent {
  public:
    SpriteRenderer* renderer();
    void ReadFields(const Fields& fields) override;

  protected:
    void ApplyFrame(const SkeletonFrame* frame) override;

  private:
    Weak<SpriteRenderer> renderer_;
    bool baseKnown_ = false;
    Vec3 basePosition_{};
    Vec3 baseScale_{1, 1, 1};
};

}  // namespace eng
