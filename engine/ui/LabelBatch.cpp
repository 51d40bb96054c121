#include "engine/ui/LabelBatch.h"

#include <algorithm>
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

void LabelBatch::Add(Vec2 position, std::string text) {
    labels_.push_back({position, std::move(text), clock_});
}

void LabelBatch::Update(float dt) {
    clock_ += dt;
    // All last equally long, so those that are over are the oldest ones, at the front.
    while (!labels_.empty() && clock_ - labels_.front().shownAt > lifetime_)
        labels_.pop_front();
}

std::optional<Rect> LabelBatch::PointsReaching(const Rect& screen, const Affine2D& toScreen) const {
    if (toScreen.b != 0 || toScreen.c != 0 || toScreen.a == 0 || toScreen.d == 0) return std::nullopt;
    // The screen's edges taken back into this space, each axis on its own.
    auto span = [](float from, float to, float scale, float offset) {
        const float p = (from - offset) / scale, q = (to - offset) / scale;
        return std::pair{std::min(p, q), std::max(p, q)};
    };
    const auto [left, right] = span(screen.xMin(), screen.xMax(), toScreen.a, toScreen.tx);
    const auto [bottom, top] = span(screen.yMin(), screen.yMax(), toScreen.d, toScreen.ty);
    // A point whose box, placed there, still meets that rectangle.
    const float x = left - box_.x - box_.width, y = bottom - box_.y - box_.height;
    return Rect{x, y, right - box_.x - x, top - box_.y - y};
}

void LabelBatch::Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const {
    if (!font_ || labels_.empty()) return;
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
    const std::optional<Rect> reach = PointsReaching(screen, toScreen);
    // One command for the batch: the list keeps each shown label's point and borrows its text.
    list.BeginLabels(style);
    for (const Label& label : labels_) {
        if (!reach) {
            list.AddLabelWithin(label.position, label.text, screen);
        } else if (reach->Contains(label.position)) {
            list.AddLabel(label.position, label.text);
        }
    }
}

}  // namespace eng
