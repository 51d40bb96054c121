#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace eng {

class CanvasGroup;
class Graphic;
class RectTransform;
class Text;

// Tweens of UI widgets, on the same core as the transform tweens: alpha of an image or text
// (any graphic) or of a canvas group, colour, the rectangle's height (size delta y) and anchored
// position, and a text typed out letter by letter.
TweenHandle FadeTo(Graphic& graphic, float alpha, float duration);
TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration);
TweenHandle ColorTo(Graphic& graphic, Color to, float duration);
TweenHandle HeightTo(RectTransform& rect, float height, float duration);
TweenHandle AnchorMoveTo(RectTransform& rect, Vec2 to, float duration);
TweenHandle TextTo(Text& text, std::string to, float duration);

// A template tween of alpha between "from" and "to" on the object's canvas group, else its graphic.
class TweenAlpha final : public RangeTweener<float> {
  protected:
    void ApplyFactor(float factor) override;
};

}  // namespace eng
