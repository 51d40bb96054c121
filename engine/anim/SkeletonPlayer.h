#pragma once

#include <memory>

#include "engine/anim/SkeletonData.h"

namespace eng {

// The playback of one track: which animation, how far into it, looping or once. Knows nothing
// of objects or drawing, so the world and UI skeletons share it.
class SkeletonPlayer {
  public:
    void Play(const SkeletonClip& clip, bool loop);
    void Clear();

    // Moves on by dt (already scaled by the play speed). Returns how many times the animation
    // reached its end: each wrap of a looping one, once for one that plays once.
    int Advance(float dt);
    // Jumps to a time (wrapped into a looping animation, clamped otherwise); raises nothing.
    void SetTime(float time);

    const SkeletonClip* clip() const { return clip_; }
    bool loop() const { return loop_; }
    float time() const { return time_; }
    // A once animation that has reached its end and holds its last frame.
    bool isComplete() const { return complete_; }
    int frameIndex() const { return frame_; }
    const SkeletonFrame* frame() const;

  private:
    const SkeletonClip* clip_ = nullptr;
    bool loop_ = false;
    bool complete_ = false;
    float time_ = 0;
    int frame_ = -1;
};

}  // namespace eng
