/*
 * Puts the skeleton's current frame on a UI image: colour, then sprite and optionally its size,
 * then mirroring and pose. Flipping is done by a negative x scale, and a child's pose is built
 * from the one it had at the first redraw.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <cmath>

#include "engine/anim/TargetLookup.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Image* SkeletonGraphic::image() {
    return FindOnObjectOrChildren(gameObject(), image_);
}

void SkeletonGraphic::ReadFields(const Fields& fields) {
    SkeletonComponent::ReadFields(fields);
    fields.Ref("image", image_);
    fields.Get("pixelsPerUnit", pixelsPerUnit_);
    fields.Get("matchSpriteSize", matchSpriteSize_);
}

void SkeletonGraphic::ApplyFrame(const SkeletonFrame* frame) {
    Image* target = image();
    if (!target) return;
    target->SetColor(FrameColor(frame));
    if (frame && frame->sprite) {
        target->SetSprite(frame->sprite);
        RectTransform* rect = target->rectTransform();
        if (matchSpriteSize_ && rect && frame->sprite->pixelsPerUnit() > 0) {
            // A sprite 64 wide at 50 pixels per unit, with pixelsPerUnit_ at 100, gets a factor of
            // 2 and a width of 128.
            float toUi = pixelsPerUnit_ / frame->sprite->pixelsPerUnit();
            rect->SetSizeDelta({frame->sprite->width() * toUi, frame->sprite->height() * toUi});
        }
    }
    float mirror = flipX() ? -1.0f : 1.0f;
    Transform& t = target->transform();
    if (&target->gameObject() == &gameObject()) {
        Vec3 scale = t.localScale();
        // The sign is set afresh on the absolute value; multiplying the current scale by the
        // mirror would turn a flipped image over at each redraw.
        t.SetLocalScale({std::fabs(scale.x) * mirror, scale.y, scale.z});
        return;
    }
    RectTransform* rect = target->rectTransform();
    if (!baseKnown_) {
        baseAnchoredPosition_ = rect ? rect->anchoredPosition() : Vec2{};
        baseScale_ = t.localScale();
        baseKnown_ = true;
    }
    Vec2 offset = frame ? frame->offset * pixelsPerUnit_ : Vec2{};
    Vec2 scale = frame ? frame->scale : Vec2{1, 1};
    if (rect) rect->SetAnchoredPosition(baseAnchoredPosition_ + Vec2{offset.x * mirror, offset.y});
    t.SetLocalScale({baseScale_.x * scale.x * mirror, baseScale_.y * scale.y, baseScale_.z});
}

}  // namespace eng
