/*
 * Drives one skeleton's playback and tells the subclass when to redraw. Template fields choose the
 * data and the start animation, Awake or OnSpawned begins it, and Update moves the player on, then
 * raises completions. Redraws go through Apply, which hands the player's current frame to
 * ApplyFrame; Update and SetTrackTime call it only when the frame index changes.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {

namespace {
const std::string kNoAnimation;
}

// The player points into the old data's clips, so it must be emptied along with the swap.
void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    player_.Clear();
}

// On failure the player is cleared but nothing is redrawn, so the last picture stays up. Playing
// the current animation again restarts it.
bool SkeletonComponent::SetAnimation(std::string_view name, bool loop) {
    const SkeletonClip* clip = data_ ? data_->FindClip(name) : nullptr;
    if (!clip) {
        std::string where = owner() ? " on \"" + owner()->name() + "\"" : "";
        Log::Warning(data_ ? "skeleton \"" + data_->path() + "\"" + where + " has no animation \"" +
                                 std::string(name) + "\""
                           : "no skeleton" + where + " to play \"" + std::string(name) + "\"");
        player_.Clear();
        return false;
    }
    player_.Play(*clip, loop);
    Apply();
    return true;
}

void SkeletonComponent::ClearAnimation() {
    player_.Clear();
}

const std::string& SkeletonComponent::AnimationName() const {
    return player_.clip() ? player_.clip()->name : kNoAnimation;
}

bool SkeletonComponent::HasAnimation(std::string_view name) const {
    return data_ && data_->HasAnimation(name);
}

std::optional<float> SkeletonComponent::AnimationDuration(std::string_view name) const {
    return data_ ? data_->AnimationDuration(name) : std::nullopt;
}

void SkeletonComponent::SetTrackTime(float seconds) {
    int before = player_.frameIndex();
    player_.SetTime(seconds);
    if (player_.frameIndex() != before) Apply();
}

void SkeletonComponent::SetFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    Apply();
}

void SkeletonComponent::SetColor(Color color) {
    color_ = color;
    Apply();
}

Color SkeletonComponent::FrameColor(const SkeletonFrame* frame) const {
    if (!frame) return color_;
    const Color& f = frame->color;
    return {color_.r * f.r, color_.g * f.g, color_.b * f.b, color_.a * f.a};
}

void SkeletonComponent::ReadFields(const Fields& fields) {
    std::string path;
    if (fields.Get("skeletonData", path) && !path.empty()) {
        data_ = Resources::Load<SkeletonData>(path);
        if (!data_) Log::Error("skeleton not found: \"" + path + "\" on \"" + name() + "\"");
    }
    fields.Get("animationName", startAnimation_);
    bool loop = false;
    // Kept as an optional, so a template that says false differs from one that says nothing and
    // leaves the choice to the clip.
    if (fields.Get("loop", loop)) startLoop_ = loop;
    fields.Get("timeScale", timeScale_);
    fields.Get("flipX", flipX_);
    fields.Get("color", color_);
}

void SkeletonComponent::Awake() {
    PlayStartAnimation();
}

void SkeletonComponent::OnSpawned() {
    PlayStartAnimation();
}

void SkeletonComponent::OnDespawned() {
    player_.Clear();
}

void SkeletonComponent::PlayStartAnimation() {
    // Code may have chosen an animation before the object came alive.
    if (startAnimation_.empty() || player_.clip()) return;
    const SkeletonClip* clip = data_ ? data_->FindClip(startAnimation_) : nullptr;
    SetAnimation(startAnimation_, startLoop_.value_or(clip && clip->loop));
}

void SkeletonComponent::Update(float dt) {
    const SkeletonClip* clip = player_.clip();
    if (!clip) return;
    int before = player_.frameIndex();
    int completions = player_.Advance(dt * timeScale_);
    if (player_.frameIndex() != before) Apply();
    // One long step can finish several loops. A handler may start another animation or clear this
    // one; the pointer check then drops the remaining completions, which belong to the old clip.
    for (int i = 0; i < completions && player_.clip() == clip; ++i)
        onComplete.Invoke(clip->name);
}

void SkeletonComponent::Apply() {
    // Without an owner there is no object to draw on; values set by then are kept and show at the
    // next redraw.
    if (owner()) ApplyFrame(player_.frame());
}

}  // namespace eng
