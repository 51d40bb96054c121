#include "engine/ui/LabelBatch.h"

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

void LabelBatch::Add(Vec2 position, std::string text) {
    labels_.push_back({position, std::move(text), clock_});
}

void LabelBatch::Update(float dt) {
    clock_ += dt;
    // All last equally long, so those that are over are the oldest ones, at the front.
    while (!labels_.empty() && clock_ - labels_.front().shownAt > lifetime_)
        labels_.pop_front();
}

void LabelBatch::Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const {
    if (!font_ || labels_.empty()) return;
    TextDraw draw;
    draw.font = font_.get();
    draw.fontSize = fontSize_;
    draw.color = DrawColor(groupAlpha);
    if (draw.color.a <= 0) return;
    draw.alignment = alignment_;
    draw.wrap = wrap_;
    draw.lineSpacing = lineSpacing_;
    draw.toScreen = toScreen;
    const Rect screen{0, 0, static_cast<float>(Device::ScreenWidth()),
                      static_cast<float>(Device::ScreenHeight())};
    for (const Label& label : labels_) {
        draw.rect = {box_.x + label.position.x, box_.y + label.position.y, box_.width, box_.height};
        draw.text = label.text;
        list.DrawTextWithin(draw, screen);
    }
}

}  // namespace eng
