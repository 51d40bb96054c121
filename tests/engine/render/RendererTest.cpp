/*
 * Checks the order in which render passes run, their removal in the middle of a frame, and the
 * draw commands the frame leaves behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;

// Logs its id and fills a rectangle, so a run shows both in the log and as a command of the frame.
// The log is held by reference and must outlive the pass.
class RecordingPass : public eng::RenderPass {
  public:
    RecordingPass(std::vector<int>& log, int id) : log_(log), id_(id) {}
    std::function<void()> whileDrawing;
    void Draw(eng::DrawList& list) override {
        log_.push_back(id_);
        list.FillRect({0, 0, 10, 10}, eng::Color::White());
        if (whileDrawing) whileDrawing();
    }

  private:
    std::vector<int>& log_;
    int id_;
};

TEST(Renderer, PassesRunAfterTheWorldInTheirOrder) {
    eng::testing::TestApp app;
    MakeCamera();
    MakeSprite("world", eng::Sprite::Solid("W", 10, 10, eng::Color::White()), {});
    std::vector<int> log;
    RecordingPass late(log, 3), early(log, 1), sameAsEarly(log, 2), removed(log, 4);
    eng::Renderer* renderer = eng::Renderer::Current();
    renderer->AddPass(late, 200);
    renderer->AddPass(early, 100);
    renderer->AddPass(sameAsEarly, 100);
    renderer->AddPass(removed, 300);
    // A pass may take another out while the frame is drawn: it no longer runs.
    early.whileDrawing = [&] { renderer->RemovePass(removed); };
    app.StepFrames(1);
    // Lower order runs first, and passes of equal order run as they were added: 1 before 2 at 100,
    // then 3 at 200.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    const auto& commands = renderer->lastFrame().commands();
    // One sprite from the world, then one fill from each of the three passes that ran.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, eng::DrawKind::Sprite);
    EXPECT_EQ(commands[1].kind, eng::DrawKind::Fill);
    // AddPass took references to locals, so they are taken out before they go out of scope.
    renderer->RemovePass(late);
    renderer->RemovePass(early);
    renderer->RemovePass(sameAsEarly);
}

}  // namespace
