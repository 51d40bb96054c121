#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class DrawList;
class RectTransform;

// Something a canvas draws in its object's rectangle: an image or a text. It is also what the
// pointer hits (when raycastTarget is on). Its colour is multiplied by a tint (a button's
// pressed or disabled state) and by the alpha of the canvas groups above it.
class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // Colour, tint and the given group alpha together.
    Color DrawColor(float groupAlpha) const;

    // Whether a point inside the rectangle (in its own space) hits this graphic.
    virtual bool HitsLocalPoint(Vec2 /*local*/) const { return true; }
    // Adds the graphic to the frame; `toScreen` maps the rectangle's space to screen pixels.
    virtual void Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const = 0;

    void ReadFields(const Fields& fields) override;

  protected:
    explicit Graphic(Color defaultColor) : color_(defaultColor) {}

  private:
    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace eng
