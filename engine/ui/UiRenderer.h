#pragma once

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

namespace eng {

class Canvas;

// Draws the canvases over the world, lowest sort order first; within a canvas parents before
// children and siblings in order, so the last sibling is on top. Canvas groups fade their
// subtree, masks clip theirs.
class UiRenderer final : public Module, public RenderPass {
  public:
    // Passes after the world and before anything drawn on top of the UI.
    static constexpr int kPassOrder = 100;

    // Joins the current application's renderer (at the latest by the first frame).
    void Input() override;
    void Draw(DrawList& list) override;

    static void DrawCanvas(const Canvas& canvas, DrawList& list);

  private:
    // The renderer this pass was added to. Modules go down together with their application, after
    // its last frame, so the pass is never left behind in a renderer that still draws.
    Renderer* joined_ = nullptr;
};

}  // namespace eng
