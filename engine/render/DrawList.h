#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Object;
class Sprite;
class Font;

// Screen space, used by every command below: logical pixels (Device::ScreenWidth() x
// ScreenHeight(), 720 x 1280 on a phone-shaped window), origin at the lower-left corner, y up.
// Texture coordinates are 0..1 over the sprite's image, (0, 0) at its lower-left corner.
//
// Commands borrow their sprites, fonts, sources and the texts of labels, so that no reference
// count is touched and no text copied per command. That holds because the renderer builds and
// presents a frame at the very end of it, after the deferred destroys: an eng::Destroy called
// meanwhile waits for the next frame, and a pass must not let go of a sprite or change a label
// while it draws.

struct DrawVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;
};

enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// One image drawn into a rectangle of some local space (a world transform through the camera, a
// RectTransform through its canvas) that `toScreen` maps to screen pixels.
struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Rect rect;                     // local units
    Affine2D toScreen;             // local units -> screen pixels
    Rect uv{0, 0, 1, 1};           // part of the image shown in `rect` (fills, slices)
    Color color = Color::White();  // multiplies the image, alpha included
    bool flipX = false;
    bool flipY = false;
};

// A block of text laid out in `rect` (local units, font size in the same units) and mapped to the
// screen through `toScreen`; glyphs are rasterised at the size they have on screen.
struct TextDraw {
    const Font* font = nullptr;  // borrowed, as sprites are
    float fontSize = 14;
    std::string text;  // UTF-8; '\n' starts a new line
    Color color = Color::Black();
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at rect.width; else lines run past it
    float lineSpacing = 1;
    Affine2D toScreen;
};

// One of a batch of labels: its text laid out in the batch's box moved to this point.
struct TextLabel {
    Vec2 position;  // local units, as the batch's box
    std::string text;
};

// A batch of labels as recorded: the style all share (a text draw whose `rect` is the box about
// each label's point, its own `text` unused), the labels themselves, borrowed, and what tells the
// ones that reach the screen (DrawList::Shows).
struct LabelRun {
    TextDraw style;
    std::span<const TextLabel> labels;
    // On an upright space, where a label's point must lie for its box to reach the screen area;
    // on a turned one, nothing, and the box's corners on screen must meet `screenArea`.
    std::optional<Rect> reach;
    Rect screenArea;
};

// Labels: a batch of short texts of one style (damage numbers by the ten thousand), recorded as
// one command that borrows them, so that a frame costs nothing per label until it is drawn.
enum class DrawKind : int { Sprite = 0, Fill = 1, Mesh = 2, Text = 3, Labels = 4 };

// One recorded command. The geometry of sprites, fills and meshes is in the list's vertex and index
// buffers; `bounds` is its screen bounding box (also for text: the layout rectangle on screen; not
// kept for a batch of labels, whose labels have their own in commands()).
struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    const Sprite* sprite = nullptr;  // null for fills (and for text)
    Color color = Color::White();
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    int textIndex = -1;        // into texts() for DrawKind::Text, into labelRuns() for Labels
    std::optional<Rect> clip;  // screen pixels; drawing outside is cut off
    Rect bounds;
    bool flipX = false, flipY = false;
    // Who drew it, for tests and debugging: the component, its sorting layer index and order.
    const Object* source = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// What one frame draws, in order, in screen space. The renderer fills it with the world's sprites,
// then hands it to each pass (the UI adds its canvases), then a backend draws or records it.
class DrawList {
  public:
    void Clear();

    Color clearColor = Color::Black();

    // Tags the commands added next with where they came from (reset by Clear).
    void SetSource(const Object* source, int sortingLayer = 0, int sortingOrder = 0);

    // Clipping: the pushed rectangle is intersected with the one already in force.
    void PushClip(const Rect& screenRect);
    void PopClip();
    const std::optional<Rect>& currentClip() const { return clip_; }

    void DrawSprite(const SpriteDraw& draw);
    // The same, but only where the sprite's screen bounds meet `screenArea` (culling).
    void DrawSpriteWithin(const SpriteDraw& draw, const Rect& screenArea);
    // Triangles of one image (radial fills and the like); positions in screen pixels.
    void DrawMesh(const Sprite* sprite, std::span<const DrawVertex> vertices,
                  std::span<const std::uint32_t> indices, Color color);
    void FillRect(const Rect& rect, const Affine2D& toScreen, Color color);
    void FillRect(const Rect& screenRect, Color color) { FillRect(screenRect, Affine2D{}, color); }
    void DrawText(const TextDraw& draw);
    // The same, but only where the layout rectangle on screen meets `screenArea` (culling).
    void DrawTextWithin(const TextDraw& draw, const Rect& screenArea);
    // A batch of labels of `style` (see LabelRun), each drawn exactly as DrawText would draw
    // `style` with the label's text in the box moved to its point, and only where DrawTextWithin
    // would draw it in `screenArea`; empty texts draw nothing. The labels are borrowed: they must
    // stay as they are until the frame is drawn. Nothing without a font.
    void DrawLabels(const TextDraw& style, std::span<const TextLabel> labels, const Rect& screenArea);

    // What a backend draws, in order: the commands as recorded, a batch of labels as one
    // DrawKind::Labels command whose run is in labelRuns(); the other text commands' texts are in
    // recordedTexts().
    const std::vector<DrawCommand>& recorded() const { return commands_; }
    const std::vector<TextDraw>& recordedTexts() const { return texts_; }
    const std::vector<LabelRun>& labelRuns() const { return labelRuns_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    // The same commands with each label spelled out as the text command DrawTextWithin would have
    // recorded in its place (its text in texts()): what tests and tools read. Built on the first
    // ask after a change; a list without labels answers with the recorded commands themselves.
    const std::vector<DrawCommand>& commands() const;
    const std::vector<TextDraw>& texts() const;
    // Whether a label of a run is drawn, and where it is laid out (local units): the run's box moved
    // to the label's point.
    static bool Shows(const LabelRun& run, const TextLabel& label);
    static Rect LabelRect(const LabelRun& run, const TextLabel& label);

    // For tests: the commands whose bounds hold the point, in draw order (the last is on top).
    std::vector<const DrawCommand*> At(Vec2 screenPoint) const;
    // For tests: the first command drawing a sprite of that name, or null.
    const DrawCommand* FindSprite(std::string_view spriteName) const;

  private:
    // A local rectangle's corners on screen, from its lower-left one counter-clockwise, and their
    // bounds: worked out once, both to cull a sprite and to build its quad.
    struct ScreenQuad {
        std::array<Vec2, 4> corners;
        Rect bounds;
        static ScreenQuad Of(const Rect& rect, const Affine2D& toScreen);
    };

    DrawCommand& Begin(DrawKind kind);
    void AddQuad(DrawCommand& command, const ScreenQuad& quad, const Rect& uv);
    void AddSprite(const SpriteDraw& draw, const ScreenQuad& quad);
    void AddText(const TextDraw& draw, const Rect& bounds);
    void SpellOutLabels() const;

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<TextDraw> texts_;
    std::vector<LabelRun> labelRuns_;
    // commands() and texts() with the labels spelled out, while `spelledOut_` says they are
    // current: every new command and Clear makes them stale.
    mutable std::vector<DrawCommand> spelledCommands_;
    mutable std::vector<TextDraw> spelledTexts_;
    mutable bool spelledOut_ = false;
    std::vector<std::optional<Rect>> clipStack_;
    std::optional<Rect> clip_;
    const Object* source_ = nullptr;
    int sourceLayer_ = 0;
    int sourceOrder_ = 0;
};

}  // namespace eng
