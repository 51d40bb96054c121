/*
 * Checks text from layout to pixels: LayoutText and MeasureText split and size lines, LineOrigin
 * places them in a box, and the headless backend rasterises what was recorded. Widths to compare
 * with are measured from the loaded font instead of being written as numbers. The last test builds
 * the same frame twice, through DrawLabels and through DrawTextWithin, and compares first the
 * commands, then the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;

// The build's fonts: a Latin font, with the Chinese one found in the same folder as its fallback.
class TextTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use font without
    // checking it again.
    void SetUp() override { ASSERT_NE(font, nullptr) << "run the ns_fonts target"; }

    // Keeps the text of the lines and drops their runs and widths. A maxWidth of 0 means no
    // wrapping.
    std::vector<std::string> Lines(std::string_view text, float maxWidth, float size = 20) {
        std::vector<std::string> out;
        for (const auto& line : eng::LayoutText(*font, size, text, maxWidth).lines)
            out.push_back(line.text);
        return out;
    }
    float Width(std::string_view text, float size = 20) { return eng::MeasureText(*font, size, text).x; }

    eng::testing::TestApp app{NS_BUILD_ASSETS};
    std::shared_ptr<eng::Font> font = eng::Resources::Load<eng::Font>("Fonts/DejaVuSans");
};

TEST_F(TextTest, BreaksLinesAtSpacesBetweenChineseCharactersAndInsideOverlongWords) {
    const float hello = Width("hello");
    // The wider of the two words, so that either fits on a line by itself; the cases add 2 units
    // of slack to it.
    const float word = std::max(hello, Width("world"));
    const float han = Width("你");
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // Spaces at a wrap are dropped, three as well as one, while a blank line and an empty text
    // give an empty string. A limit of 2.5 Chinese characters has room for two, so four of them
    // make two lines.
    const std::vector<Case> cases = {
        {"hello world", 0, {"hello world"}},
        {"hello world", word + 2, {"hello", "world"}},
        {"hello   world", word + 2, {"hello", "world"}},
        {"hello world", Width("hello world") + 1, {"hello world"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"hello\nworld wide", word + 2, {"hello", "world", "wide"}},
        {"hellohello", hello + 2, {"hello", "hello"}},
        {"你好世界", han * 2.5f, {"你好", "世界"}},
        {"hi 你好世界", Width("hi ") + han * 2.2f, {"hi 你好", "世界"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines);
    }
}

TEST_F(TextTest, MeasuresInTheUnitsOfTheFontSize) {
    const eng::TextLayout small = eng::LayoutText(*font, 20, "Score 100\nBest 2000");
    const eng::TextLayout large = eng::LayoutText(*font, 40, "Score 100\nBest 2000");
    ASSERT_EQ(small.lines.size(), 2u);
    EXPECT_GT(small.width, 0);
    // Twice the size need not give exactly twice the width. The slack is 8 percent of the small
    // width, which is 4 percent of the width expected for the large one.
    EXPECT_NEAR(large.width, 2 * small.width, 0.08f * small.width);
    EXPECT_FLOAT_EQ(small.height, 2 * small.lineHeight);
    EXPECT_EQ(eng::MeasureText(*font, 20, "Score 100\nBest 2000"), (eng::Vec2{small.width, small.height}));
    // The 0 turns wrapping off, and 1.5 is the line spacing, a factor on the line height.
    const eng::TextLayout spaced = eng::LayoutText(*font, 20, "a", 0, 1.5f);
    EXPECT_FLOAT_EQ(spaced.lineHeight, 1.5f * small.lineHeight);
}

TEST_F(TextTest, SizesSurviveBeingClosedAndOpenedAgain) {
    // Taken before the 47 sizes from 13 to 59 are measured, to be compared with what size 12 gives
    // afterwards.
    const int lineHeight = font->LineHeight(12);
    // A scale tween passes through many sizes; the old ones are closed on the way.
    for (int size = 13; size < 60; ++size)
        EXPECT_GT(eng::MeasureText(*font, static_cast<float>(size), "Tween 缩放").x, 0);
    EXPECT_EQ(font->LineHeight(12), lineHeight);
}

TEST_F(TextTest, ChineseGlyphsComeFromTheFallbackFont) {
    const eng::TextLayout layout = eng::LayoutText(*font, 20, "Lv 等级");
    ASSERT_EQ(layout.lines.size(), 1u);
    // A line is cut into runs where the font changes. The space stays with the Latin run, and the
    // second run starts where the first one ends.
    const auto& runs = layout.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Lv ");
    EXPECT_EQ(runs[0].font->name(), "DejaVuSans");
    EXPECT_EQ(runs[1].text, "等级");
    EXPECT_NE(runs[1].font->name(), "DejaVuSans");
    EXPECT_FLOAT_EQ(runs[1].x, runs[0].width);
}

TEST_F(TextTest, LinesAlignInsideTheirRectangle) {
    const eng::TextLayout layout = eng::LayoutText(*font, 20, "wide line\nab");
    const eng::Rect box{100, 200, 300, 100};
    // The second line is narrower than the first, so its x shows that a line is aligned by its own
    // width and not by that of the whole block.
    const float narrow = layout.lines[1].width;
    struct Case {
        eng::TextAnchor anchor;
        eng::Vec2 secondLine;
    };
    // y grows upwards, and an origin is the top left of its line. The box's top is 200 + 100 =
    // 300, so with UpperLeft the second line starts one line height below that. With LowerRight
    // the block rests on 200, its top is at 200 + height, and the second line is again one line
    // height lower.
    const Case cases[] = {
        {eng::TextAnchor::UpperLeft, {100, 300 - layout.lineHeight}},
        {eng::TextAnchor::MiddleCenter,
         {100 + (300 - narrow) / 2, 300 - (100 - layout.height) / 2 - layout.lineHeight}},
        {eng::TextAnchor::LowerRight, {400 - narrow, 200 + layout.height - layout.lineHeight}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 origin = eng::LineOrigin(layout, 1, box, c.anchor);
        EXPECT_NEAR(origin.x, c.secondLine.x, 1e-3f);
        EXPECT_NEAR(origin.y, c.secondLine.y, 1e-3f);
    }
}

// Records a fixed list of texts when the renderer runs its passes. The texts hold raw font
// pointers, so the font has to outlive the pass.
class TextPass : public eng::RenderPass {
  public:
    explicit TextPass(std::vector<eng::TextDraw> texts) : texts_(std::move(texts)) {}
    void Draw(eng::DrawList& list) override {
        for (const auto& t : texts_)
            list.DrawText(t);
    }

  private:
    std::vector<eng::TextDraw> texts_;
};

// The lit pixels of a box of the picture, as a mask.
std::vector<bool> Ink(SDL_Surface* surface, const eng::Rect& box) {
    // Filled row by row with xMax and yMax left out, so the masks of two boxes of equal size match
    // entry by entry and can be compared directly.
    std::vector<bool> mask;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x)
            mask.push_back(PixelAt(surface, x, y).r > 128);
    }
    return mask;
}

TEST_F(TextTest, ChineseTextRendersRealGlyphs) {
    auto draw = [this](const char* text, eng::Rect rect) {
        eng::TextDraw t;
        t.font = font.get();
        t.fontSize = 40;
        t.text = text;
        t.color = eng::Color::White();
        t.rect = rect;
        t.alignment = eng::TextAnchor::MiddleCenter;
        return t;
    };
    // Both boxes are 80 x 80 and give masks of 6400 entries, so the masks can't differ merely by
    // their length.
    const eng::Rect left{100, 600, 80, 80}, right{300, 600, 80, 80};
    TextPass pass({draw("你", left), draw("好", right)});
    eng::Renderer* renderer = eng::Renderer::Current();
    renderer->AddPass(pass);
    app.StepFrames(1);
    // The pass is a local, so it is taken out of the renderer before it goes out of scope; the
    // frame it recorded is read afterwards.
    renderer->RemovePass(pass);
    // Rasterize is reached through the headless backend; with another backend the cast to a
    // reference throws std::bad_cast.
    auto& backend = dynamic_cast<eng::headless::HeadlessBackend&>(renderer->backend());
    SDL_Surface* picture = backend.Rasterize(renderer->lastFrame());
    ASSERT_NE(picture, nullptr);
    const std::vector<bool> a = Ink(picture, left), b = Ink(picture, right);
    const auto lit = [](const std::vector<bool>& m) { return std::count(m.begin(), m.end(), true); };
    EXPECT_GT(lit(a), 100);
    EXPECT_GT(lit(b), 100);
    // A missing glyph draws the same empty box for both characters.
    EXPECT_NE(a, b);
}

}  // namespace

// A batch of labels stands for the text commands DrawTextWithin would record in its place: what
// the list answers of it and what the drawer puts on screen are theirs.
TEST(TextLabels, ABatchReadsAndDrawsAsTheTextCommandsItStandsFor) {
    eng::testing::TestApp app{NS_BUILD_ASSETS};
    const std::shared_ptr<eng::Font> font = eng::Resources::Load<eng::Font>("Fonts/DejaVuSans");
    ASSERT_NE(font, nullptr) << "run the ns_fonts target";
    eng::TextDraw style;
    style.font = font.get();
    style.fontSize = 30;
    style.color = {1, 0.8f, 0.2f, 1};
    // Relative to a label's position. For the label at -100, 200 the box starts at -160, 175,
    // which toScreen turns into -160 * 1.5 + 360 = 120 and 175 * 1.5 + 640 = 902.5.
    style.rect = {-60, -25, 120, 50};
    style.alignment = eng::TextAnchor::MiddleCenter;
    style.toScreen = {1.5f, 0, 0, 1.5f, 360, 640};
    // Of the labels below, "off" starts at x (400 - 60) * 1.5 + 360 = 870, right of 720, and "low"
    // ends at y (-500 + 25) * 1.5 + 640 = -72.5, under 0.
    const eng::Rect screen{0, 0, 720, 1280};
    // Empty texts and boxes off the screen draw nothing.
    const std::vector<eng::TextLabel> labels = {
        {{-100, 200}, "12"}, {{-100, 200}, ""}, {{400, 0}, "off"}, {{50, -300}, "345"}, {{0, -500}, "low"}};
    eng::TextDraw plainText = style;
    plainText.text = "after";
    plainText.rect = {-200, -400, 300, 60};
    const eng::Object* source = reinterpret_cast<const eng::Object*>(&style);

    // The same frame twice: once with the labels as a batch, once as text commands.
    auto frame = [&](eng::DrawList& list, bool batched) {
        list.FillRect({0, 0, 720, 1280}, {0, 0, 0.3f, 1});
        list.SetSource(source, 0, 7);
        // The clip ends at y 900, just under the first label's box. That label is inside screen
        // and so is still recorded, but none of it may show.
        list.PushClip({0, 0, 720, 900});
        if (batched) {
            list.DrawLabels(style, labels, screen);
        } else {
            for (const eng::TextLabel& label : labels) {
                eng::TextDraw draw = style;
                draw.rect = {style.rect.x + label.position.x, style.rect.y + label.position.y,
                             style.rect.width, style.rect.height};
                draw.text = label.text;
                list.DrawTextWithin(draw, screen);
            }
        }
        list.PopClip();
        // Recorded after the clip is popped, so the labels must keep the clip they were drawn
        // under and this text must follow them without it.
        list.DrawText(plainText);
        if (batched) {
            // A batch without a font has to add nothing. The plain list gets no counterpart, so a
            // command coming from it would make the two lists differ.
            eng::TextDraw fontless = style;
            fontless.font = nullptr;
            list.DrawLabels(fontless, labels, screen);
        }
    };
    eng::DrawList batched, plain;
    frame(batched, true);
    frame(plain, false);
    auto expectSame = [](const eng::DrawList& a, const eng::DrawList& b) {
        // A failure here leaves the lambda, not the test, and keeps the loop from reading past the
        // end of a shorter list.
        ASSERT_EQ(a.commands().size(), b.commands().size());
        for (std::size_t i = 0; i < a.commands().size(); ++i) {
            const eng::DrawCommand &x = a.commands()[i], &y = b.commands()[i];
            EXPECT_EQ(x.kind, y.kind) << i;
            EXPECT_EQ(x.bounds, y.bounds) << i;
            EXPECT_EQ(x.clip, y.clip) << i;
            EXPECT_EQ(x.color, y.color) << i;
            EXPECT_EQ(x.source, y.source) << i;
            EXPECT_EQ(x.sortingOrder, y.sortingOrder) << i;
            // textIndex is followed for text commands alone. Each list is indexed with its own
            // value, so the texts are compared by content and may be stored at different places.
            if (x.kind != eng::DrawKind::Text || y.kind != eng::DrawKind::Text) continue;
            const eng::TextDraw &s = a.texts()[static_cast<std::size_t>(x.textIndex)],
                                &t = b.texts()[static_cast<std::size_t>(y.textIndex)];
            EXPECT_EQ(s.text, t.text) << i;
            EXPECT_EQ(s.rect, t.rect) << i;
            EXPECT_EQ(s.font, t.font) << i;
            EXPECT_EQ(s.fontSize, t.fontSize) << i;
            EXPECT_EQ(s.alignment, t.alignment) << i;
        }
    };
    expectSame(batched, plain);
    // Of the five labels the empty one, "off" and "low" are left out.
    ASSERT_EQ(plain.commands().size(), 4u) << "the fill, two labels and the text after";
    // The point maps to 50 * 1.5 + 360 = 435 and -300 * 1.5 + 640 = 190. The text drawn after the
    // labels is not hit, as its box ends at y (-400 + 60) * 1.5 + 640 = 130.
    EXPECT_EQ(batched.At(style.toScreen.Apply({50, -300})).size(), 2u) << "the fill and the label";

    // Read once, the spelled-out commands must still follow what is drawn after.
    batched.DrawText(plainText);
    plain.DrawText(plainText);
    expectSame(batched, plain);

    auto& backend = dynamic_cast<eng::headless::HeadlessBackend&>(eng::Renderer::Current()->backend());
    auto pixels = [&](const eng::DrawList& list) {
        SDL_Surface* picture = backend.Rasterize(list);
        EXPECT_NE(picture, nullptr);
        if (!picture) return std::vector<std::uint8_t>{};
        const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels);
        // Copied out, so the bytes of one picture can still be compared after the next list is
        // rasterised. pitch * h takes in whole rows, with padding if there is some.
        return std::vector<std::uint8_t>(bytes, bytes + picture->pitch * picture->h);
    };
    const std::vector<std::uint8_t> fromLabels = pixels(batched), fromTexts = pixels(plain);
    EXPECT_TRUE(fromLabels == fromTexts) << "the labels are drawn as their text commands";
    // On screen the first label's box spans x 120..300, y 902.5..977.5, the second's x 345..525,
    // y 152.5..227.5.
    SDL_Surface* picture = backend.Rasterize(batched);
    ASSERT_NE(picture, nullptr);
    const auto lit = [](const std::vector<bool>& m) { return std::count(m.begin(), m.end(), true); };
    // 903 to 977 is the label's height cut to whole pixels, so the neighbouring rows don't count.
    EXPECT_EQ(lit(Ink(picture, {120, 903, 180, 74})), 0) << "the first label lies above the clip";
    EXPECT_GT(lit(Ink(picture, {345, 153, 180, 74})), 100) << "the second label is drawn";
}
