/*
 * Builds tweens for widget properties from a getter, a setter, an end value and a duration. The
 * lambdas hold references to the widget, not copies, so they must not be called after it is gone.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace eng {

TweenHandle FadeTo(Graphic& graphic, float alpha, float duration) {
    return TweenValue<float>(
        &graphic, graphic, TweenKind::Alpha, [&graphic] { return graphic.alpha(); },
        [&graphic](float a) { graphic.SetAlpha(a); }, alpha, duration);
}

TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration) {
    return TweenValue<float>(
        &group, group, TweenKind::Alpha, [&group] { return group.alpha(); },
        [&group](float a) { group.SetAlpha(a); }, alpha, duration);
}

TweenHandle ColorTo(Graphic& graphic, Color to, float duration) {
    return TweenValue<Color>(
        &graphic, graphic, TweenKind::Color, [&graphic] { return graphic.color(); },
        [&graphic](Color c) { graphic.SetColor(c); }, to, duration);
}

TweenHandle HeightTo(RectTransform& rect, float height, float duration) {
    return TweenValue<float>(
        &rect, rect.gameObject(), TweenKind::Height, [&rect] { return rect.sizeDelta().y; },
        [&rect](float h) {
            // The width is read afresh at each step, so a change made to it during the tween is
            // kept.
            rect.SetSizeDelta({rect.sizeDelta().x, h});
        },
        height, duration);
}

TweenHandle AnchorMoveTo(RectTransform& rect, Vec2 to, float duration) {
    return TweenValue<Vec2>(
        &rect, rect.gameObject(), TweenKind::AnchoredPosition, [&rect] { return rect.anchoredPosition(); },
        [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, to, duration);
}

// Tweens a fraction from 0 to 1 and shows that share of the characters, so typing starts from an
// empty text whatever was there before. Five characters at 0.5 give floor(2.5001) = 2.
TweenHandle TextTo(Text& text, std::string to, float duration) {
    std::size_t length = utf8::Length(to);
    return TweenValue<float>(
        &text, text, TweenKind::Text, [] { return 0.0f; },
        [&text, to, length](float t) {
            // Clamping keeps an easing overshoot from producing a negative count. The small
            // addition lets a product such as 2.99999 count as 3.
            auto shown =
                static_cast<std::size_t>(std::floor(Clamp01(t) * static_cast<float>(length) + 1e-4f));
            // Characters can take several bytes, so the cut is made at the byte length of the
            // whole characters shown.
            text.SetText(to.substr(0, utf8::PrefixBytes(to, shown)));
        },
        1.0f, duration);
}

void TweenAlpha::ApplyFactor(float factor) {
    float alpha = ValueAt(factor);
    // The canvas group comes first, as its alpha fades the whole subtree; with neither component
    // nothing happens.
    if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = gameObject().GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

}  // namespace eng
