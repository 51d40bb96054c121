/*
 * Records a frame's drawing as an ordered list of commands, with vertex, index and text buffers
 * that the commands point into by position. Each recording call starts with Begin, which stamps
 * the command with the clip and source in force and the offsets where its geometry will start, and
 * then appends the data. The culling variants test screen bounds before Begin, so a rejected draw
 * leaves nothing behind. A batch of labels stays a single command until commands() or texts() asks
 * for it spelled out, which fills a cached copy.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/render/Sprite.h"

namespace eng {
namespace {

Vec2 PositionOf(const DrawVertex& vertex) {
    return vertex.position;
}
Vec2 PositionOf(Vec2 point) {
    return point;
}

// Of vertices or bare points.
template <class Point>
Rect BoundsOf(const Point* points, std::size_t count) {
    // The scan starts from the first point, so an empty set has to be answered before it.
    if (count == 0) return {};
    float minX = PositionOf(points[0]).x, maxX = minX;
    float minY = PositionOf(points[0]).y, maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 p = PositionOf(points[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Edges count as meeting, so a rectangle that only touches the area is still drawn.
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a size of zero, not a negative one: x ranges 0..10 and
    // 20..30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a point may lie for a box about it (`box`, relative to the point) to reach `screen`, when
// `toScreen` does not turn (as on a canvas): one test of each point instead of mapping the box's
// corners. Nothing for a turned space.
std::optional<Rect> PointsReaching(const Rect& screen, const Affine2D& toScreen, const Rect& box) {
    // Nonzero b or c mixes the axes, and a zero scale cannot be divided by. In these cases Shows
    // falls back to testing each label's corners.
    if (toScreen.b != 0 || toScreen.c != 0 || toScreen.a == 0 || toScreen.d == 0) return std::nullopt;
    // The screen's edges taken back into the local space, each axis on its own.
    auto span = [](float from, float to, float scale, float offset) {
        // A negative scale swaps the two edges, hence the sorting in the next step.
        const float p = (from - offset) / scale, q = (to - offset) / scale;
        return std::pair{std::min(p, q), std::max(p, q)};
    };
    const auto [left, right] = span(screen.xMin(), screen.xMax(), toScreen.a, toScreen.tx);
    const auto [bottom, top] = span(screen.yMin(), screen.yMax(), toScreen.d, toScreen.ty);
    // A point whose box, placed there, still meets that rectangle.
    const float x = left - box.x - box.width, y = bottom - box.y - box.height;
    // With a screen span of 0..720 at scale 1 and a box from -10 to 10 about its point, x is -10
    // and the width 740: points from -10 to 730 still reach the screen.
    return Rect{x, y, right - box.x - x, top - box.y - y};
}

}  // namespace

DrawList::ScreenQuad DrawList::ScreenQuad::Of(const Rect& rect, const Affine2D& toScreen) {
    ScreenQuad quad;
    quad.corners = {toScreen.Apply({rect.xMin(), rect.yMin()}), toScreen.Apply({rect.xMax(), rect.yMin()}),
                    toScreen.Apply({rect.xMax(), rect.yMax()}), toScreen.Apply({rect.xMin(), rect.yMax()})};
    // For a turned rectangle this is the upright box around it, larger than the quad itself, so
    // culling by it may keep a quad that lies just outside the area.
    quad.bounds = BoundsOf(quad.corners.data(), quad.corners.size());
    return quad;
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    texts_.clear();
    labelRuns_.clear();
    spelledOut_ = false;
    clipStack_.clear();
    clip_.reset();
    source_ = nullptr;
    sourceLayer_ = 0;
    sourceOrder_ = 0;
    clearColor = Color::Black();
}

void DrawList::SetSource(const Object* source, int sortingLayer, int sortingOrder) {
    source_ = source;
    sourceLayer_ = sortingLayer;
    sourceOrder_ = sortingOrder;
}

void DrawList::PushClip(const Rect& screenRect) {
    // Saves the clip in force, even when there is none, because an intersection cannot be undone
    // from its result.
    clipStack_.push_back(clip_);
    clip_ = clip_ ? Intersect(*clip_, screenRect) : screenRect;
}

void DrawList::PopClip() {
    // A pop without a matching push leaves the current clip alone.
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

DrawCommand& DrawList::Begin(DrawKind kind) {
    // The reference holds only until the next command is added, since growing the vector may move
    // its elements.
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.clip = clip_;
    c.source = source_;
    c.sortingLayer = sourceLayer_;
    c.sortingOrder = sourceOrder_;
    // Both offsets are the buffer sizes before the command's own geometry, so callers must append
    // that geometry after Begin and before another command starts.
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    spelledOut_ = false;
    return c;
}

void DrawList::AddQuad(DrawCommand& c, const ScreenQuad& quad, const Rect& uv) {
    const Vec2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    const DrawVertex vertices[4] = {{quad.corners[0], uvs[0]},
                                    {quad.corners[1], uvs[1]},
                                    {quad.corners[2], uvs[2]},
                                    {quad.corners[3], uvs[3]}};
    vertices_.insert(vertices_.end(), std::begin(vertices), std::end(vertices));
    // Indices count from the start of the shared buffer, not of the command: a quad whose first
    // vertex is 8 gets 8, 9, 10 and 8, 10, 11.
    const std::uint32_t v = c.firstVertex;
    const std::uint32_t triangles[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    indices_.insert(indices_.end(), std::begin(triangles), std::end(triangles));
    c.vertexCount = 4;
    c.indexCount = 6;
    c.bounds = quad.bounds;
}

void DrawList::AddSprite(const SpriteDraw& draw, const ScreenQuad& quad) {
    DrawCommand& c = Begin(DrawKind::Sprite);
    c.sprite = draw.sprite;
    c.color = draw.color;
    c.flipX = draw.flipX;
    c.flipY = draw.flipY;
    // A flip mirrors the image inside its rectangle, so it swaps the texture edges.
    Rect uv = draw.uv;
    // The start moves to the far edge and the extent turns negative: x 0.25 with width 0.5 becomes
    // x 0.75 with width -0.5, so the left corners sample 0.75 and the right ones 0.25.
    if (draw.flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (draw.flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    AddQuad(c, quad, uv);
}

void DrawList::DrawSprite(const SpriteDraw& draw) {
    if (draw.sprite) AddSprite(draw, ScreenQuad::Of(draw.rect, draw.toScreen));
}

void DrawList::DrawSpriteWithin(const SpriteDraw& draw, const Rect& screenArea) {
    if (!draw.sprite) return;
    // Most of a crowd is off screen: judged by where its quad would fall, it is never built.
    const ScreenQuad quad = ScreenQuad::Of(draw.rect, draw.toScreen);
    if (Overlaps(quad.bounds, screenArea)) AddSprite(draw, quad);
}

void DrawList::DrawMesh(const Sprite* sprite, std::span<const DrawVertex> vertices,
                        std::span<const std::uint32_t> indices, Color color) {
    DrawCommand& c = Begin(DrawKind::Mesh);
    c.sprite = sprite;
    c.color = color;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices) {
        // Indices arrive relative to this mesh. One beyond its vertices is dropped, as the offset
        // would make it point outside the mesh's own range of the shared buffer.
        if (i < vertices.size()) indices_.push_back(c.firstVertex + i);
    }
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    // Counted from what was stored, because the loop may have dropped some.
    c.indexCount = static_cast<std::uint32_t>(indices_.size()) - c.firstIndex;
    c.bounds = BoundsOf(vertices.data(), vertices.size());
}

void DrawList::FillRect(const Rect& rect, const Affine2D& toScreen, Color color) {
    DrawCommand& c = Begin(DrawKind::Fill);
    c.color = color;
    AddQuad(c, ScreenQuad::Of(rect, toScreen), {0, 0, 1, 1});
}

void DrawList::DrawText(const TextDraw& draw) {
    if (!draw.font || draw.text.empty()) return;
    AddText(draw, ScreenQuad::Of(draw.rect, draw.toScreen).bounds);
}

void DrawList::DrawTextWithin(const TextDraw& draw, const Rect& screenArea) {
    if (!draw.font || draw.text.empty()) return;
    const Rect bounds = ScreenQuad::Of(draw.rect, draw.toScreen).bounds;
    if (Overlaps(bounds, screenArea)) AddText(draw, bounds);
}

void DrawList::AddText(const TextDraw& draw, const Rect& bounds) {
    DrawCommand& c = Begin(DrawKind::Text);
    c.color = draw.color;
    // Read before the push, so it is the slot the text is about to take.
    c.textIndex = static_cast<int>(texts_.size());
    texts_.push_back(draw);
    c.bounds = bounds;
}

void DrawList::DrawLabels(const TextDraw& style, std::span<const TextLabel> labels, const Rect& screenArea) {
    if (!style.font || labels.empty()) return;
    DrawCommand& c = Begin(DrawKind::Labels);
    c.color = style.color;
    c.textIndex = static_cast<int>(labelRuns_.size());
    LabelRun& run = labelRuns_.emplace_back();
    run.style = style;
    // SpellOutLabels copies the style for each label shown, so a text left here would be copied
    // every time only to be replaced.
    run.style.text.clear();
    run.labels = labels;
    // Worked out once per batch, which leaves Shows a single point test per label on an upright
    // space.
    run.reach = PointsReaching(screenArea, style.toScreen, style.rect);
    run.screenArea = screenArea;
}

bool DrawList::Shows(const LabelRun& run, const TextLabel& label) {
    if (label.text.empty()) return false;
    // The rectangle already accounts for the box's size and the screen area, so the label's point
    // alone decides.
    if (run.reach) return run.reach->Contains(label.position);
    return Overlaps(ScreenQuad::Of(LabelRect(run, label), run.style.toScreen).bounds, run.screenArea);
}

Rect DrawList::LabelRect(const LabelRun& run, const TextLabel& label) {
    const Rect& box = run.style.rect;
    return {box.x + label.position.x, box.y + label.position.y, box.width, box.height};
}

const std::vector<DrawCommand>& DrawList::commands() const {
    if (labelRuns_.empty()) return commands_;
    SpellOutLabels();
    return spelledCommands_;
}

const std::vector<TextDraw>& DrawList::texts() const {
    if (labelRuns_.empty()) return texts_;
    SpellOutLabels();
    return spelledTexts_;
}

void DrawList::SpellOutLabels() const {
    // commands() and texts() both come through here and share one build, so the text indices in
    // the first match the second. References to either are refilled by the next build.
    if (spelledOut_) return;
    spelledCommands_.clear();
    // The recorded texts keep their indices; the labels' follow them.
    spelledTexts_ = texts_;
    for (const DrawCommand& command : commands_) {
        if (command.kind != DrawKind::Labels) {
            spelledCommands_.push_back(command);
            continue;
        }
        // For a batch, textIndex selects a run; the commands spelled out from it get an index into
        // the texts instead.
        const LabelRun& run = labelRuns_[static_cast<std::size_t>(command.textIndex)];
        for (const TextLabel& label : run.labels) {
            if (!Shows(run, label)) continue;
            TextDraw& draw = spelledTexts_.emplace_back(run.style);
            draw.rect = LabelRect(run, label);
            draw.text = label.text;
            // As AddText records it: the batch's clip and source, the label's own box on screen.
            DrawCommand& c = spelledCommands_.emplace_back(command);
            c.kind = DrawKind::Text;
            // With three recorded texts, the first label shown is appended as the fourth and gets
            // index 3.
            c.textIndex = static_cast<int>(spelledTexts_.size()) - 1;
            c.bounds = ScreenQuad::Of(draw.rect, draw.toScreen).bounds;
        }
    }
    spelledOut_ = true;
}

// The pointers lead into the vector that commands() returns, so they must not be kept once the
// list changes.
std::vector<const DrawCommand*> DrawList::At(Vec2 screenPoint) const {
    std::vector<const DrawCommand*> out;
    for (const auto& c : commands()) {
        if (!c.bounds.Contains(screenPoint)) continue;
        // The bounds are recorded without regard to the clip, so a point inside them may still be
        // cut off.
        if (c.clip && !c.clip->Contains(screenPoint)) continue;
        out.push_back(&c);
    }
    return out;
}

const DrawCommand* DrawList::FindSprite(std::string_view spriteName) const {
    // The recorded commands are enough here: labels carry no sprite, so spelling them out could
    // not add a match.
    for (const auto& c : commands_) {
        if (c.sprite && c.sprite->name() == spriteName) return &c;
    }
    return nullptr;
}

}  // namespace eng
