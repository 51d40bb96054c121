/*
 * Turns an image into draw-list commands. Draw picks the whole, nine-slice or filled path by type;
 * the rectangular ones end in DrawPart, which hands over a piece of the rectangle with the
 * matching piece of the sprite, in UVs from 0 to 1. The radial fill builds a triangle fan around
 * the centre instead, and transforms its vertices itself. The fill code counts on a fill amount
 * between 0 and 1, which the setter and ReadFields both ensure.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

void DrawPart(DrawList& list, const std::shared_ptr<Sprite>& sprite, const Rect& rect, const Rect& uv,
              const Affine2D& toScreen, Color color) {
    // Callers pass empty parts freely: a slice without a border, or a middle squeezed to nothing,
    // ends here.
    if (rect.width <= 0 || rect.height <= 0) return;
    if (!sprite) {
        list.FillRect(rect, toScreen, color);
        return;
    }
    SpriteDraw draw;
    draw.sprite = sprite.get();
    draw.rect = rect;
    draw.uv = uv;
    draw.toScreen = toScreen;
    draw.color = color;
    list.DrawSprite(draw);
}

// The point where a ray from the rectangle's centre at `angle` (radians, 0 = right, counter-
// clockwise) leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float angle) {
    Vec2 c = r.center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = r.width / 2, hy = r.height / 2;
    // The ray leaves through whichever side it reaches first, hence the smaller distance. A
    // direction nearly parallel to a pair of sides never reaches them, so a huge distance replaces
    // the division. In a 200 by 100 rectangle at angle 0, tx is 100 and ty is 1e30, giving the
    // middle of the right side.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

// Borders that meet (or overlap) in the sprite leave it no middle to stretch, and a middle drawn
// from nothing leaves a gap wherever the rectangle is larger than the borders. The middle then
// stretches the one source pixel at the seam, as it would stretch a thin middle.
void WidenMeetingBorders(float& middleStart, float& middleEnd, float sourceSize) {
    if (middleEnd > middleStart) return;
    // The clamp keeps the whole pixel inside the sprite. Ten source pixels with borders of 5 and 5
    // give a seam at 0.5 and a middle from 0.45 to 0.55; borders of 10 and 0 meet at 1, and the
    // seam moves back to 0.95.
    const float seam = std::clamp((middleStart + middleEnd) / 2, 0.5f / sourceSize, 1 - 0.5f / sourceSize);
    middleStart = seam - 0.5f / sourceSize;
    middleEnd = seam + 0.5f / sourceSize;
}

}  // namespace

Image::~Image() = default;

void Image::Draw(DrawList& list, const Affine2D& toScreen, float groupAlpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color color = DrawColor(groupAlpha);
    if (color.a <= 0) return;
    switch (type_) {
        case Type::Simple:
            DrawPart(list, sprite_, r, {0, 0, 1, 1}, toScreen, color);
            break;
        case Type::Sliced:
            DrawSliced(list, toScreen, r, color);
            break;
        case Type::Filled:
            DrawFilled(list, toScreen, r, color);
            break;
    }
}

void Image::DrawSliced(DrawList& list, const Affine2D& toScreen, const Rect& r, Color color) const {
    // The UVs below divide by the sprite's size, so a sprite without one is drawn whole.
    if (!sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0) {
        DrawPart(list, sprite_, r, {0, 0, 1, 1}, toScreen, color);
        return;
    }
    const SpriteBorder& b = sprite_->border();
    float w = static_cast<float>(sprite_->width()), h = static_cast<float>(sprite_->height());
    // Borders keep their pixel size at 100 pixels per unit; a rectangle smaller than both borders
    // shrinks them evenly.
    float unit = 100.0f / sprite_->pixelsPerUnit();
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
    // Borders of 30 and 30 in a width of 40 get a factor of 40 / 60, so each becomes 20 wide and
    // the middle column vanishes.
    float fitX = left + right > r.width && left + right > 0 ? r.width / (left + right) : 1;
    float fitY = bottom + top > r.height && bottom + top > 0 ? r.height / (bottom + top) : 1;
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // UVs come from the unscaled borders: a shrunken corner still shows its whole source border,
    // only smaller.
    float us[4] = {0, b.left / w, 1 - b.right / w, 1};
    float vs[4] = {0, b.bottom / h, 1 - b.top / h, 1};
    // Only the UVs widen, not the positions. The border slices share these edges, so they give up
    // the source strip that the middle takes.
    WidenMeetingBorders(us[1], us[2], w);
    WidenMeetingBorders(vs[1], vs[2], h);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            DrawPart(list, sprite_, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, toScreen, color);
        }
    }
}

void Image::DrawFilled(DrawList& list, const Affine2D& toScreen, const Rect& r, Color color) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(list, toScreen, r, color);
        return;
    }
    Rect part = r;
    Rect uv{0, 0, 1, 1};
    if (fillMethod_ == FillMethod::Horizontal) {
        // Rectangle and UVs shrink together, so the sprite is cropped rather than squeezed. A
        // width of 200 filled to 0.25 from origin 1 draws the last 50 units with UVs from 0.75 to
        // 1.
        part.width = r.width * fillAmount_;
        uv.width = fillAmount_;
        if (fillOrigin_ == 1) {
            part.x = r.xMax() - part.width;
            uv.x = 1 - fillAmount_;
        }
    } else {
        part.height = r.height * fillAmount_;
        uv.height = fillAmount_;
        if (fillOrigin_ == 1) {
            part.y = r.yMax() - part.height;
            uv.y = 1 - fillAmount_;
        }
    }
    DrawPart(list, sprite_, part, uv, toScreen, color);
}

void Image::DrawRadial(DrawList& list, const Affine2D& toScreen, const Rect& r, Color color) const {
    if (r.width <= 0 || r.height <= 0) return;
    static constexpr float kOriginAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // The double remainder also brings negative origins into range: -1 becomes 3, the left side.
    float start = kOriginAngles[(fillOrigin_ % 4 + 4) % 4];
    // Angles grow counter-clockwise, so a clockwise sweep is negative.
    float sweep = 2 * kPi * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    // The boundary of the swept part: its two edge points and every corner in between.
    std::vector<Vec2> rim{EdgePoint(r, start)};
    const Vec2 corners[4] = {
        {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}};
    std::vector<std::pair<float, Vec2>> inside;
    Vec2 c = r.center();
    for (const Vec2& corner : corners) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x) - start;
        // How far along the sweep the corner lies, as a fraction of a full turn in its direction.
        float along = sweep < 0 ? -a : a;
        // fmod keeps the sign, so a negative result needs one more turn. For a square filled
        // clockwise to 0.25 from the bottom, the lower left corner lies pi/4 along and is inside
        // the pi/2 sweep; the lower right one comes to -pi/4, wraps to 7pi/4 and stays out.
        along = std::fmod(along, 2 * kPi);
        if (along < 0) along += 2 * kPi;
        if (along < std::fabs(sweep)) inside.emplace_back(along, corner);
    }
    // The fan joins neighbouring rim points, so the corners must follow the sweep, whichever way
    // it turns.
    std::sort(inside.begin(), inside.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [along, corner] : inside)
        rim.push_back(corner);
    rim.push_back(EdgePoint(r, start + sweep));

    std::vector<DrawVertex> vertices;
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.width, (p.y - r.y) / r.height}; };
    // Vertex 0 is the centre, shared by every triangle; the rim follows from index 1. The quarter
    // fill above has three rim points and so two triangles.
    vertices.push_back({toScreen.Apply(c), uvOf(c)});
    for (const Vec2& p : rim)
        vertices.push_back({toScreen.Apply(p), uvOf(p)});
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0u, i, i + 1});
    }
    list.DrawMesh(sprite_.get(), vertices, indices, color);
}

void Image::ReadFields(const Fields& fields) {
    Graphic::ReadFields(fields);
    std::string sprite;
    // An empty name keeps the sprite already set.
    if (fields.Get("sprite", sprite) && !sprite.empty()) sprite_ = FindSprite(sprite);
    fields.Get("imageType", type_);
    fields.Get("fillMethod", fillMethod_);
    fields.Get("fillOrigin", fillOrigin_);
    fields.Get("fillClockwise", fillClockwise_);
    // The field is written directly, past SetFillAmount, so it is clamped here; 1.5 would
    // otherwise reach beyond the rectangle.
    if (fields.Get("fillAmount", fillAmount_)) fillAmount_ = Clamp01(fillAmount_);
}

}  // namespace eng
