#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class Transform;

// A tween authored in a template: it moves a factor between 0 (the "from" value) and 1 (the "to"
// value) and applies it to its target. It plays forward when enabled (unless playOnEnable is off)
// and stops when disabled; onFinished is raised at the end of every play.
class Tweener : public Behaviour {
  public:
    enum class Style : int { Once = 0, Loop = 1, PingPong = 2 };

    Event<> onFinished;

    void PlayForward() { Play(1); }
    void PlayReverse() { Play(0); }
    // Stops and puts the target back at the "from" value.
    void ResetToBeginning();
    void Stop();
    float factor() const { return factor_; }
    bool isPlaying() const { return handle_.IsActive(); }

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    void SetEase(Ease ease) { ease_ = ease, curve_.reset(); }
    void SetCurve(AnimationCurve curve) { curve_ = std::move(curve); }
    Style style() const { return style_; }
    void SetStyle(Style style) { style_ = style; }

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const Fields& fields) override;

  protected:
    virtual void ApplyFactor(float factor) = 0;
    // The transform the subclasses change: the "target" field, else the own one.
    Transform& targetTransform() const;

  private:
    void Play(float toward);

    float duration_ = 1;
    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    std::optional<AnimationCurve> curve_;
    Style style_ = Style::Once;
    bool playOnEnable_ = true;
    float factor_ = 0;
    Transform* target_ = nullptr;
    TweenHandle handle_;
};

// A tweener between two values of one type, read from the "from" and "to" fields.
template <class V>
class RangeTweener : public Tweener {
  public:
    V from{}, to{};
    void ReadFields(const Fields& fields) override {
        Tweener::ReadFields(fields);
        fields.Get("from", from);
        fields.Get("to", to);
    }

  protected:
    V ValueAt(float factor) const { return LerpUnclamped(from, to, factor); }
};

// Local position, local scale and local Euler angles (degrees) of the target.
class TweenPosition final : public RangeTweener<Vec3> {
  protected:
    void ApplyFactor(float factor) override;
};

class TweenScale final : public RangeTweener<Vec3> {
  public:
    TweenScale() { from = to = Vec3::One(); }

  protected:
    void ApplyFactor(float factor) override;
};

class TweenRotation final : public RangeTweener<Vec3> {
  protected:
    void ApplyFactor(float factor) override;
};

// Registers the template tween components.
void RegisterTweenComponents();

}  // namespace eng
