#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LabelBatch.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using uitest::UiFixture;

// A batch on the canvas styled from a text of the build's font, with a 100 x 40 box centred on
// each label's point.
class LabelBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::SetRoot(NS_BUILD_ASSETS);
        std::shared_ptr<Font> font = Resources::Load<Font>("Fonts/DejaVuSans");
        ASSERT_NE(font, nullptr) << "run the ns_fonts target";
        GameObject* styled = ui.AddRect("Style", {0, 0}, {100, 40}, nullptr, false);
        style = styled->AddComponent<Text>();
        style->SetFont(font);
        style->SetFontSize(28);
        style->SetColor({1, 0.5f, 0, 1});
        style->SetAlignment(TextAnchor::MiddleCenter);
        styled->SetActive(false);
        batch = ui.AddRect("Labels", {0, 0}, {0, 0}, nullptr, false)->AddComponent<LabelBatch>();
        batch->CopyStyle(*style, {-50, -20, 100, 40});
        batch->SetLifetime(0.5f);
    }

    std::vector<std::string> Drawn() {
        DrawList list;
        UiRenderer::DrawCanvas(*ui.canvas, list);
        std::vector<std::string> texts;
        for (const DrawCommand& command : list.commands()) {
            if (command.kind == DrawKind::Text) texts.push_back(list.texts()[command.textIndex].text);
        }
        return texts;
    }

    UiFixture ui;
    Text* style = nullptr;
    LabelBatch* batch = nullptr;
};

TEST_F(LabelBatchTest, EachLabelIsDrawnInItsBoxInTheTextsStyle) {
    batch->Add({100, 200}, "12");
    DrawList list;
    UiRenderer::DrawCanvas(*ui.canvas, list);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& command = list.commands()[0];
    EXPECT_EQ(command.bounds, (Rect{410, 820, 100, 40})) << "the box about (100, 200) from the centre";
    const TextDraw& text = list.texts()[command.textIndex];
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(text.font, style->font().get());
    EXPECT_EQ(text.fontSize, 28);
    EXPECT_EQ(text.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
}

TEST_F(LabelBatchTest, LabelsLeaveOnceShownLongerThanTheLifetimeOldestFirst) {
    batch->Add({0, 0}, "first");
    ui.app.StepSeconds(0.3f);
    batch->Add({0, 0}, "second");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"first", "second"}));
    ui.app.StepSeconds(0.25f);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"second"}));
    ui.app.StepSeconds(0.2f);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"second"})) << "0.45 s shown: not over yet";
    ui.app.StepSeconds(0.1f);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(batch->labels().empty());
}

// Labels that are over wait at the front of their chunk until all of its labels are: meanwhile
// they must neither show nor keep the newer ones from leaving in their turn.
TEST_F(LabelBatchTest, LabelsComingWhileOthersLeaveShowUntilTheirOwnTimeIsOver) {
    struct Step {
        std::vector<std::string> added;  // before the step
        float seconds;
        std::vector<std::string> showing;  // after it, as drawn
    };
    const Step steps[] = {{{"a"}, 0.2f, {"a"}},
                          {{"b", "c"}, 0.35f, {"b", "c"}},
                          {{"d"}, 0.2f, {"d"}},
                          {{"e", "f"}, 0.35f, {"e", "f"}},
                          {{}, 0.2f, {}}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        for (const std::string& text : step.added)
            batch->Add({0, 0}, text);
        ui.app.StepSeconds(step.seconds);
        EXPECT_EQ(Drawn(), step.showing) << "step " << i;
        ASSERT_EQ(batch->labels().size(), step.showing.size()) << "step " << i;
        if (!step.showing.empty()) {
            EXPECT_EQ(batch->labels().front().text, step.showing.front());
        }
    }
}

// Labels lie in chunks that are reused once all of their labels are over: a run of labels across
// chunk boundaries must read, draw and leave in the order it came, also in chunks used before.
TEST_F(LabelBatchTest, ManyChunksOfLabelsKeepTheirOrderAndLeaveOnTime) {
    const std::size_t chunk = LabelBatch::kChunkLabels;
    int next = 0;
    const auto add = [&](std::size_t count) {
        std::vector<std::string> added;
        for (std::size_t i = 0; i < count; ++i)
            added.push_back(std::to_string(next++));
        for (const std::string& text : added)
            batch->Add({0, 0}, text);
        return added;
    };
    const auto showing = [&] {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < batch->labels().size(); ++i)
            texts.push_back(batch->labels()[i].text);
        return texts;
    };
    const auto joined = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    const std::vector<std::string> first = add(chunk + 10);
    ui.app.StepSeconds(0.3f);
    const std::vector<std::string> second = add(chunk);
    EXPECT_EQ(showing(), joined(first, second)) << "three chunks, the last two shared by both";
    EXPECT_EQ(Drawn(), joined(first, second));
    ui.app.StepSeconds(0.25f);
    EXPECT_EQ(showing(), second) << "the first ones left, up to the middle of a chunk";
    EXPECT_EQ(Drawn(), second);
    const std::vector<std::string> third = add(chunk + 5);
    EXPECT_EQ(showing(), joined(second, third)) << "the third ones in the chunks the first left";
    EXPECT_EQ(batch->labels().back().text, third.back());
    ui.app.StepSeconds(0.3f);
    EXPECT_EQ(showing(), third);
    EXPECT_EQ(Drawn(), third);
    ui.app.StepSeconds(0.3f);
    EXPECT_TRUE(batch->labels().empty());
    EXPECT_TRUE(Drawn().empty());
}

// Upright, as on a canvas, a label's point is tested; turned, its box's corners are. Half a turn
// mirrors the points through the centre, where the same ones reach the screen.
TEST_F(LabelBatchTest, LabelsOffTheScreenAreKeptButNotDrawn) {
    struct Case {
        const char* name;
        Vec2 point;  // from the screen centre
        bool drawn;
    };
    const Case cases[] = {{"inside", {0, 0}, true},
                          {"half over the left edge", {-380, 0}, true},
                          {"past the right edge", {420, 0}, false},
                          {"below the bottom", {0, -670}, false}};
    for (const Case& c : cases)
        batch->Add(c.point, c.name);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        if (c.drawn) expected.push_back(c.name);
    }
    for (float turn : {0.0f, 180.0f}) {
        batch->transform().SetLocalEulerAngles({0, 0, turn});
        EXPECT_EQ(Drawn(), expected) << turn << " degrees";
    }
    EXPECT_EQ(batch->labels().size(), 4u);
}

}  // namespace
}  // namespace eng
