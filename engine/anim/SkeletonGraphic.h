#pragma once

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Image;

// A skeleton drawn in the UI through an image: the one its template names, else one on its
// object, else the first among its children. As in the world, frame offsets (world units turned
// into UI pixels by pixelsPerUnit) and scales move the image's object only when it is a child;
// flipping mirrors that child, or this object when the image is its own.
class SkeletonGraphic final : public SkeletonComponent {
  public:
    Image* image();
    void ReadFields(const Fields& fields) override;

  protected:
    void ApplyFrame(const SkeletonFrame* frame) override;

  private:
    Weak<Image> image_;
    float pixelsPerUnit_ = 100;
    bool matchSpriteSize_ = false;  // size the image's rectangle to each frame's sprite
    bool baseKnown_ = false;
    Vec2 baseAnchoredPosition_{};
    Vec3 baseScale_{1, 1, 1};
};

}  // namespace eng
