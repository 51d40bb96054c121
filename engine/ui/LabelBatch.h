#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Font;
class Text;

// Short-lived labels of one style, all drawn by this one graphic: each a text in a box placed at
// its own point of the graphic's space, gone once it has shown longer than the lifetime (frame
// time, so labels shown before a pause still leave during it). Made for labels that come and go by
// the thousand a second, such as damage numbers: an object per label would cost a walk of its
// tree, its own update and a scattered draw every frame, and thousands of them no longer fit the
// caches. The batch goes into the draw list as one command that borrows the labels, so a frame
// costs nothing per label until it is drawn; labels whose box lies off the screen are not drawn.
class LabelBatch final : public Graphic {
  public:
    LabelBatch() : Graphic(Color::White()) { SetRaycastTarget(false); }
    ~LabelBatch() override;

    // Font, size, colour, alignment, wrapping and line spacing as that text draws them; every
    // label is laid out in `box`, given relative to the label's point.
    void CopyStyle(const Text& text, const Rect& box);
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    float lifetime() const { return lifetime_; }

    void Add(Vec2 position, std::string text);
    // The labels showing, the oldest first.
    std::span<const TextLabel> labels() const { return std::span(labels_).subspan(over_); }

    bool HitsLocalPoint(Vec2 /*local*/) const override { return false; }
    void Update(float dt) override;
    void Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const override;

  private:
    // In the order they came, side by side with when (on the batch's clock); the first `over_` of
    // them are over, and wait to be taken out together so that the ones showing stay in one piece
    // the draw list can borrow.
    std::vector<TextLabel> labels_;
    std::vector<double> shownAt_;
    std::size_t over_ = 0;
    // The frame time the batch has lived: labels keep when they came, so a frame costs what
    // leaves, not what shows.
    double clock_ = 0;
    float lifetime_ = 0;
    std::shared_ptr<Font> font_;
    float fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = false;
    float lineSpacing_ = 1;
    Rect box_;
};

}  // namespace eng
