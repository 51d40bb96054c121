/*
 * Puts the skeleton's current frame on a sprite renderer. The base class calls ApplyFrame when the
 * frame, flip or colour changes; colour and flip are set even without a frame, the rest needs one.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/TargetLookup.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

SpriteRenderer* SkeletonAnimation::renderer() {
    return FindOnObjectOrChildren(gameObject(), renderer_);
}

void SkeletonAnimation::ReadFields(const Fields& fields) {
    SkeletonComponent::ReadFields(fields);
    fields.Ref("renderer", renderer_);
}

void SkeletonAnimation::ApplyFrame(const SkeletonFrame* frame) {
    SpriteRenderer* target = renderer();
    if (!target) return;
    target->SetFlipX(flipX());
    target->SetColor(FrameColor(frame));
    if (!frame) return;
    if (frame->sprite) target->SetSprite(frame->sprite);
    if (&target->gameObject() == &gameObject()) return;
    Transform& t = target->transform();
    // The template pose is captured once, before the first frame moves the child. Frames are laid
    // over it, so offsets do not pile up.
    if (!baseKnown_) {
        basePosition_ = t.localPosition();
        baseScale_ = t.localScale();
        baseKnown_ = true;
    }
    Vec2 offset{flipX() ? -frame->offset.x : frame->offset.x, frame->offset.y};
    t.SetLocalPosition(basePosition_ + Vec3(offset));
    t.SetLocalScale({baseScale_.x * frame->scale.x, baseScale_.y * frame->scale.y, baseScale_.z});
}

}  // namespace eng
