#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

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
// caches. Labels whose box lies off the screen are not drawn; the others go into the draw list as
// one batch of labels, which borrows their texts until the frame is drawn.
class LabelBatch final : public Graphic {
  public:
    struct Label {
        Vec2 position;
        std::string text;
        double shownAt = 0;  // on the batch's clock
    };

    LabelBatch() : Graphic(Color::White()) { SetRaycastTarget(false); }
    ~LabelBatch() override;

    // Font, size, colour, alignment, wrapping and line spacing as that text draws them; every
    // label is laid out in `box`, given relative to the label's point.
    void CopyStyle(const Text& text, const Rect& box);
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    float lifetime() const { return lifetime_; }

    void Add(Vec2 position, std::string text);
    // The labels showing, the oldest first.
    const std::deque<Label>& labels() const { return labels_; }

    bool HitsLocalPoint(Vec2 /*local*/) const override { return false; }
    void Update(float dt) override;
    void Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const override;

  private:
    // Where a label's point may lie for its box to reach the screen, when this space is not turned
    // (as on a canvas): one test of the point instead of mapping the box's corners. Nothing for a
    // turned space.
    std::optional<Rect> PointsReaching(const Rect& screen, const Affine2D& toScreen) const;

    std::deque<Label> labels_;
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
