#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace eng {

class Sprite;

// A sprite stretched over the rectangle (or a plain colour without one), whole, as a nine-slice
// frame, or partly filled: horizontally, vertically or radially (a clock hand sweeping from the
// fill origin).
class Image final : public Graphic {
  public:
    enum class Type : int { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial360 = 2 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Image() : Graphic(Color::White()) {}
    ~Image() override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const override;
    void ReadFields(const Fields& fields) override;

  private:
    void DrawSliced(DrawList& list, const Affine2D& toScreen, const Rect& r, Color color) const;
    void DrawFilled(DrawList& list, const Affine2D& toScreen, const Rect& r, Color color) const;
    void DrawRadial(DrawList& list, const Affine2D& toScreen, const Rect& r, Color color) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace eng
