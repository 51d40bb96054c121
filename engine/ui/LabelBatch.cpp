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

void LabelBatch::Add(Vec2 position, std::string text) {
    labels_.push_back({position, std::move(text)});
    shownAt_.push_back(clock_);
}

void LabelBatch::Update(float dt) {
    clock_ += dt;
    // All last equally long, so those that are over are the oldest ones, at the front.
    while (over_ < labels_.size() && clock_ - shownAt_[over_] > lifetime_)
        ++over_;
    // Taken out once they are as many as those showing, so each label is moved at most once on
    // average however many float at once.
    if (over_ > 0 && over_ >= labels_.size() - over_) {
        labels_.erase(labels_.begin(), labels_.begin() + static_cast<std::ptrdiff_t>(over_));
        shownAt_.erase(shownAt_.begin(), shownAt_.begin() + static_cast<std::ptrdiff_t>(over_));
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
    list.DrawLabels(style, labels(), screen);
}

}  // namespace eng
