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
// caches. The batch goes into the draw list as one command per chunk of labels (below), each
// borrowing its labels, so a frame costs nothing per label until it is drawn; labels whose box
// lies off the screen are not drawn.
class LabelBatch final : public Graphic {
    struct Chunk;

  public:
    // Labels are kept in chunks of this many, so that no label ever moves once added: a store that
    // grew by doubling would copy tens of thousands of them in one frame.
    static constexpr std::size_t kChunkLabels = 4096;

    // The labels showing, the oldest first, as they lie in the batch's chunks. Valid until the
    // batch next changes.
    class Showing {
      public:
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const TextLabel& operator[](std::size_t index) const;
        const TextLabel& front() const { return (*this)[0]; }
        const TextLabel& back() const { return (*this)[size_ - 1]; }
        // The same labels chunk by chunk: pieceCount() spans, in order, none empty.
        std::size_t pieceCount() const { return chunks_.size(); }
        std::span<const TextLabel> piece(std::size_t index) const;

      private:
        friend class LabelBatch;
        Showing(std::span<const std::unique_ptr<Chunk>> chunks, std::size_t over, std::size_t size)
            : chunks_(chunks), over_(over), size_(size) {}
        std::span<const std::unique_ptr<Chunk>> chunks_;
        std::size_t over_;
        std::size_t size_;
    };

    LabelBatch() : Graphic(Color::White()) { SetRaycastTarget(false); }
    ~LabelBatch() override;

    // Font, size, colour, alignment, wrapping and line spacing as that text draws them; every
    // label is laid out in `box`, given relative to the label's point.
    void CopyStyle(const Text& text, const Rect& box);
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    float lifetime() const { return lifetime_; }

    void Add(Vec2 position, std::string text);
    Showing labels() const { return Showing(chunks_, over_, showing_); }

    bool HitsLocalPoint(Vec2 /*local*/) const override { return false; }
    void Update(float dt) override;
    void Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const override;

  private:
    // Labels in the order they came, side by side with when (on the batch's clock). Only the last
    // chunk is ever short of kChunkLabels, so a label's place in the batch says its chunk.
    struct Chunk {
        std::vector<TextLabel> labels;
        std::vector<double> shownAt;
    };

    // The chunks in order, the oldest first; the first `over_` labels of the first one are over,
    // and wait until all of that chunk's are, when it goes to `spare_` for the next labels.
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::unique_ptr<Chunk>> spare_;
    std::size_t over_ = 0;
    std::size_t showing_ = 0;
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
