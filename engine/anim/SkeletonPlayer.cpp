/*
 * Keeps the playback clock of one clip and the frame index that goes with it. Play starts at 0,
 * Advance adds time and counts the ends reached, and SetTime jumps.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SkeletonPlayer::Play(const SkeletonClip& clip, bool loop) {
    clip_ = &clip;
    loop_ = loop;
    complete_ = false;
    time_ = 0;
    frame_ = clip.FrameAt(0);
}

void SkeletonPlayer::Clear() {
    *this = SkeletonPlayer();
}

const SkeletonFrame* SkeletonPlayer::frame() const {
    return clip_ && frame_ >= 0 ? &clip_->frames[static_cast<std::size_t>(frame_)] : nullptr;
}

int SkeletonPlayer::Advance(float dt) {
    if (!clip_ || complete_ || dt <= 0) return 0;
    float duration = clip_->duration;
    int completions = 0;
    time_ += dt;
    if (!loop_) {
        if (time_ >= duration) {
            time_ = duration;
            complete_ = true;
            completions = 1;
        }
    } else if (duration <= 0) {
        time_ = 0;
        completions = 1;  // an empty loop ends on every step, never more
    } else if (time_ >= duration) {
        // A duration of 0.5 and a time of 1.2 give 2 completions and leave the clock 0.2 seconds
        // into the next pass.
        completions = static_cast<int>(std::floor(time_ / duration));
        time_ = std::fmod(time_, duration);
    }
    frame_ = clip_->FrameAt(time_);
    return completions;
}

void SkeletonPlayer::SetTime(float time) {
    if (!clip_) return;
    float duration = clip_->duration;
    if (loop_ && duration > 0) {
        time_ = std::fmod(std::max(time, 0.0f), duration);
    } else {
        time_ = std::clamp(time, 0.0f, std::max(duration, 0.0f));
    }
    // A clip played once that is sent to its end completes again on the next Advance with a
    // positive step.
    complete_ = false;
    frame_ = clip_->FrameAt(time_);
}

}  // namespace eng
