#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/pool/IPoolable.h"

namespace eng {

// What the world skeleton (SkeletonAnimation) and the UI one (SkeletonGraphic) share: the
// skeleton data, track 0's playback, speed, flip and colour. Each shows the frames its own way.
// A pooled copy starts each use like a new one: what played in the last use is dropped when it
// goes back, so no completion of it reaches the next use, and the start animation plays again.
class SkeletonComponent : public Behaviour, public IPoolable {
  public:
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // Stops what was playing: its animations belong to the old skeleton.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    // Plays the named animation on track 0 from its start. A name the skeleton lacks (or no
    // skeleton at all) is logged with the object's name, and then nothing plays.
    bool SetAnimation(std::string_view name, bool loop);
    void ClearAnimation();
    // The animation on track 0; empty when none.
    const std::string& AnimationName() const;
    bool HasAnimation(std::string_view name) const;
    // Seconds; nothing when the skeleton is missing or lacks the name.
    std::optional<float> AnimationDuration(std::string_view name) const;

    float trackTime() const { return player_.time(); }
    void SetTrackTime(float seconds);
    bool isComplete() const { return player_.isComplete(); }
    bool loop() const { return player_.loop(); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    Color color() const { return color_; }
    void SetColor(Color color);

    // Raised with the animation's name each time it reaches its end (every loop of a looping one).
    Event<const std::string&> onComplete;

    void ReadFields(const Fields& fields) override;
    void Awake() override;
    void Update(float dt) override;
    void OnSpawned() override;
    void OnDespawned() override;

  protected:
    // Shows the current frame (null without one: then only flip and colour apply).
    virtual void ApplyFrame(const SkeletonFrame* frame) = 0;
    Color FrameColor(const SkeletonFrame* frame) const;

  private:
    void Apply();
    void PlayStartAnimation();

    std::shared_ptr<const SkeletonData> data_;
    SkeletonPlayer player_;
    std::string startAnimation_;
    std::optional<bool> startLoop_;
    float timeScale_ = 1;
    bool flipX_ = false;
    Color color_ = Color::White();
};

}  // namespace eng
