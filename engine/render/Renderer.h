#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"

namespace eng {

// Something drawn after the world's sprites each frame, in screen space (the UI's canvases).
class RenderPass {
  public:
    virtual ~RenderPass() = default;
    virtual void Draw(DrawList& list) = 0;
};

// Where a finished frame goes: a window, or a recorder in tests and headless runs.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Present(const DrawList& frame) = 0;
    // Writes a PNG of `frame` as this backend draws it; false (and logged) when it cannot.
    virtual bool SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) = 0;
};

// Draws the frame at its very end (after every module's render phase and the deferred destroys,
// so an object destroyed this frame is not drawn): the world's sprites through the main camera,
// sorted by sorting layer, order, then depth (farther first), then the passes by their order;
// then gives the frame to the backend.
class Renderer final : public Module {
  public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;

    // The renderer of the current application, or null when it has none.
    static Renderer* Current();

    // Passes run in ascending `order` (equal orders in the order added). The pass must be removed
    // before it is destroyed.
    void AddPass(RenderPass& pass, int order = 0);
    void RemovePass(RenderPass& pass);

    void EndFrame() override;

    // The last frame built (kept until the next one): what tests ask "what is visible where" of.
    // Its commands borrow their sprites and sources, so read it before destroying objects or
    // letting sprites go.
    const DrawList& lastFrame() const { return frame_; }
    bool SaveScreenshot(const std::filesystem::path& file);

    RenderBackend& backend() { return *backend_; }

  private:
    void DrawWorld();

    struct PassEntry {
        RenderPass* pass;
        int order;
    };
    std::unique_ptr<RenderBackend> backend_;
    std::vector<PassEntry> passes_;
    DrawList frame_;
};

}  // namespace eng
