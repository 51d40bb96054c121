#include "engine/ui/LabelBatch.h"

#include <utility>

#include "engine/render/Font.h"
#include "engine/system/Device.h"
#include "engine/ui/Text.h"

namespace eng {

LabelBatch::~LabelBatch() = default;

void LabelBatch::CopyStyle(const Text& text, const Rect& box) {
    font_ = text.font();
    fontSize_ = text.fontSize();
    alignment_ = text.alignment();
    wrap_ = text.wrap();
    lineSpacing_ = text.lineSpacing();
    SetColor(text.color());
    box_ = box;
}

const TextLabel& LabelBatch::Showing::operator[](std::size_t index) const {
    // Every chunk but the last is full, so counted from the first chunk's start a label's place
    // says its chunk.
    const std::size_t place = over_ + index;
    return chunks_[place / kChunkLabels]->labels[place % kChunkLabels];
}

std::span<const TextLabel> LabelBatch::Showing::piece(std::size_t index) const {
    const std::span<const TextLabel> all(chunks_[index]->labels);
    return index == 0 ? all.subspan(over_) : all;
}

void LabelBatch::Add(Vec2 position, std::string text) {
    if (chunks_.empty() || chunks_.back()->labels.size() == kChunkLabels) {
        if (spare_.empty()) {
            // Room for the whole chunk at once: its labels must never move.
            auto chunk = std::make_unique<Chunk>();
            chunk->labels.reserve(kChunkLabels);
            chunk->shownAt.reserve(kChunkLabels);
            spare_.push_back(std::move(chunk));
        }
        chunks_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    Chunk& chunk = *chunks_.back();
    chunk.labels.emplace_back(position, std::move(text));
    chunk.shownAt.push_back(clock_);
    ++showing_;
}

void LabelBatch::Update(float dt) {
    clock_ += dt;
    // All last equally long, so those that are over are the oldest ones, at the front.
    while (showing_ > 0 && clock_ - chunks_.front()->shownAt[over_] > lifetime_) {
        --showing_;
        Chunk& front = *chunks_.front();
        if (++over_ < front.labels.size()) continue;
        // A chunk goes only once all of its labels are over, so the ones showing never move; a
        // cleared chunk keeps its room, so a steady stream of labels allocates nothing.
        front.labels.clear();
        front.shownAt.clear();
        spare_.push_back(std::move(chunks_.front()));
        chunks_.erase(chunks_.begin());
        over_ = 0;
    }
}

void LabelBatch::Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const {
    if (!font_ || labels().empty()) return;
    TextDraw style;
    style.font = font_.get();
    style.fontSize = fontSize_;
    style.color = DrawColor(groupAlpha);
    if (style.color.a <= 0) return;
    style.rect = box_;
    style.alignment = alignment_;
    style.wrap = wrap_;
    style.lineSpacing = lineSpacing_;
    style.toScreen = toScreen;
    const Rect screen{0, 0, static_cast<float>(Device::ScreenWidth()),
                      static_cast<float>(Device::ScreenHeight())};
    // One run per chunk: each borrows its labels where they lie, and together they draw in order.
    const Showing showing = labels();
    for (std::size_t i = 0; i < showing.pieceCount(); ++i)
        list.DrawLabels(style, showing.piece(i), screen);
}

}  // namespace eng
