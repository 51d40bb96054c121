/*
 * Plays short clips through a skeleton component and checks what reaches the renderer: sprite,
 * position, scale, tint and mirroring, along with the completion event and the current animation's
 * name. The world version draws through a sprite renderer on a child, the UI version through an
 * image, and both take their frames from the same skeleton data. SetAnimation shows its first
 * frame at once, and stepping the app moves the track on from there. The last test feeds the JSON
 * reader directly, with broken and unordered input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using eng::GameObject;
using eng::SkeletonAnimation;

namespace {

// Builds the model by hand, a root with a Body child, rather than from the template, so each part
// can be checked on its own. The child exists before the skeleton component is added.
class SkeletonTest : public ::testing::Test {
  protected:
    SkeletonTest() : app(NS_TEST_FIXTURES "/anim") {
        model = GameObject::Create("Slime01");
        body = GameObject::Create("Body", &model->transform())->AddComponent<eng::SpriteRenderer>();
        // An offset of the body's own, which frames must add to and not replace; the position
        // checks below rely on the 0.3.
        body->transform().SetLocalPosition({0, 0.3f, 0});
        skeleton = model->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(eng::Resources::Load<eng::SkeletonData>("Skeletons/Probe"));
        skeleton->onComplete.Add([this](const std::string& name) { completed.push_back(name); });
    }
    std::string SpriteName() const { return body->sprite() ? body->sprite()->name() : ""; }

    eng::testing::TestApp app;
    eng::testing::LogCapture log;
    GameObject* model;
    eng::SpriteRenderer* body;
    SkeletonAnimation* skeleton;
    std::vector<std::string> completed;
};

}  // namespace

TEST_F(SkeletonTest, AnimationPlayedOnceCompletesAfterItsDurationAndSaysSoOnce) {
    ASSERT_TRUE(skeleton->SetAnimation("hurt", false));
    EXPECT_EQ(skeleton->AnimationName(), "hurt");
    EXPECT_EQ(SpriteName(), "Hurt0");  // shown at once, before any update

    app.StepSeconds(0.3f);
    EXPECT_EQ(SpriteName(), "Hurt1");
    // Now at 0.45 s of 0.5, so completion has not been reported; the next 0.1 s passes the end.
    app.StepSeconds(0.15f);
    EXPECT_TRUE(completed.empty());
    app.StepSeconds(0.1f);
    EXPECT_EQ(completed, std::vector<std::string>{"hurt"});
    EXPECT_TRUE(skeleton->isComplete());

    app.StepSeconds(2);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(SpriteName(), "Hurt1");  // holds its last frame
    EXPECT_EQ(skeleton->AnimationName(), "hurt");
}

// Passes follow from seconds times time scale over the 0.8 s clip. 1.3 s wraps once and stands at
// 0.5, in frame 1; 0.9 s at double speed is 1.8 s, which wraps at 0.8 and 1.6 and stands at 0.2,
// in frame 0. A scale of 0 stays on the first frame.
TEST_F(SkeletonTest, LoopingAnimationWrapsAndSaysSoEachPassAtItsPlaySpeed) {
    struct Case {
        float timeScale, seconds;
        int passes;
        const char* sprite;
    };
    // idle lasts 0.8 s: frame 0 until 0.4, frame 1 after.
    for (Case c : {Case{1, 1.0f, 1, "Idle0"}, Case{1, 1.3f, 1, "Idle1"}, Case{2, 0.9f, 2, "Idle0"},
                   Case{0, 5.0f, 0, "Idle0"}}) {
        SCOPED_TRACE(c.timeScale);
        completed.clear();
        skeleton->SetTimeScale(c.timeScale);
        skeleton->SetAnimation("idle", true);
        // Steps of 0.05 s are shorter than the clip even at double speed, so each pass ends in a
        // step of its own.
        app.StepSeconds(c.seconds, 0.05f);
        EXPECT_EQ(static_cast<int>(completed.size()), c.passes);
        EXPECT_EQ(SpriteName(), c.sprite);
        // A looping animation is not complete however many passes it has made.
        EXPECT_FALSE(skeleton->isComplete());
    }
}

TEST_F(SkeletonTest, DurationsByNameAndMissingNames) {
    struct Case {
        const char* name;
        std::optional<float> duration;
    };
    for (Case c :
         {Case{"idle", 0.8f}, Case{"hurt", 0.5f}, Case{"hurt_r", std::nullopt}, Case{"", std::nullopt}}) {
        // A missing name gives no value rather than 0, so that callers can tell it from an
        // animation without length.
        EXPECT_EQ(skeleton->AnimationDuration(c.name), c.duration) << c.name;
        EXPECT_EQ(skeleton->HasAnimation(c.name), c.duration.has_value()) << c.name;
    }

    skeleton->SetAnimation("idle", true);
    // Idle is playing when the unknown name is asked for: the failed call also stops it, which is
    // why no completion arrives in the second that follows.
    EXPECT_FALSE(skeleton->SetAnimation("die_r", false));
    EXPECT_TRUE(log.Contains("skeleton \"Skeletons/Probe\" on \"Slime01\" has no animation \"die_r\""));
    EXPECT_EQ(skeleton->AnimationName(), "");  // nothing plays
    app.StepSeconds(1);
    EXPECT_TRUE(completed.empty());

    // A component without skeleton data must answer false or no value, and log the object's name,
    // instead of crashing.
    auto* bare = GameObject::Create("Crate")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare->SetAnimation("idle", true));
    EXPECT_FALSE(bare->AnimationDuration("idle").has_value());
    EXPECT_TRUE(log.Contains("no skeleton on \"Crate\" to play \"idle\""));
}

TEST_F(SkeletonTest, FramesMoveScaleAndTintTheRendererAndFlippingMirrorsThem) {
    skeleton->SetColor({1, 1, 1, 0.5f});
    skeleton->SetAnimation("hurt", false);
    // The frame's tint and the skeleton's colour are multiplied: the frame gives the halved green
    // and blue, the skeleton the alpha of 0.5.
    EXPECT_EQ(body->color(), (eng::Color{1, 128 / 255.0f, 128 / 255.0f, 0.5f}));
    EXPECT_EQ(body->transform().localPosition(), (eng::Vec3{0, 0.3f, 0}));

    app.StepSeconds(0.3f);
    // The second frame's offset of 0.2 is added to the body's starting x of 0, and y keeps its
    // 0.3.
    EXPECT_EQ(body->transform().localPosition(), (eng::Vec3{0.2f, 0.3f, 0}));
    EXPECT_EQ(body->transform().localScale(), (eng::Vec3{1.5f, 1.5f, 1}));
    skeleton->SetFlipX(true);
    EXPECT_TRUE(body->flipX());
    // Flipping turns the frame's offset round as well as the sprite, and does so at once, with no
    // step in between.
    EXPECT_EQ(body->transform().localPosition(), (eng::Vec3{-0.2f, 0.3f, 0}));
}

TEST_F(SkeletonTest, TemplateStartsItsAnimationWhenTheObjectFirstComesAlive) {
    GameObject* copy = eng::Instantiate("Prefabs/ProbeModel");
    ASSERT_NE(copy, nullptr);
    auto* animation = copy->GetComponent<SkeletonAnimation>();
    // No frame has been stepped since Instantiate, so the animation named in the template starts
    // while the copy is being made.
    EXPECT_EQ(animation->AnimationName(), "idle");
    EXPECT_TRUE(animation->loop());  // the skeleton's own default for idle
    auto* renderer = copy->transform().Find("Body")->gameObject().GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(animation->renderer(), renderer);
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->name(), "Idle0");
}

TEST_F(SkeletonTest, UiSkeletonShowsFramesThroughItsImageInPixels) {
    GameObject* bench = GameObject::Create("MergeBench", nullptr, eng::TransformKind::Rect);
    GameObject* picture = GameObject::Create("Picture", &bench->transform(), eng::TransformKind::Rect);
    auto* image = picture->AddComponent<eng::Image>();
    auto& rect = static_cast<eng::RectTransform&>(picture->transform());
    // The counterpart of the body's 0.3 above: a resting place that frame offsets must leave in y.
    rect.SetAnchoredPosition({0, 40});
    auto* graphic = bench->AddComponent<eng::SkeletonGraphic>();
    graphic->SetSkeletonData(eng::Resources::Load<eng::SkeletonData>("Skeletons/Probe"));

    graphic->SetAnimation("hurt", false);
    EXPECT_EQ(image->sprite()->name(), "Hurt0");
    EXPECT_EQ(image->color(), (eng::Color{1, 128 / 255.0f, 128 / 255.0f, 1}));
    app.StepSeconds(0.3f);
    EXPECT_EQ(image->sprite()->name(), "Hurt1");
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{20, 40}));  // 0.2 units at 100 pixels each
    graphic->SetFlipX(true);
    EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{-20, 40}));
    // Here mirroring shows as a negative x scale, with the frame's own 1.5 kept as its size.
    EXPECT_EQ(picture->transform().localScale(), (eng::Vec3{-1.5f, 1.5f, 1}));
}

TEST(SkeletonData, MalformedFilesAreRefusedAndLogged) {
    eng::testing::TestApp app;
    eng::testing::LogCapture log;
    // In turn: no object at the top, animations that are not a list, an animation without a name,
    // a negative duration, and a frame that is not an object.
    for (const char* text : {R"([])", R"({"animations": 3})", R"({"animations": [{"duration": 1}]})",
                             R"({"animations": [{"name": "a", "duration": -1}]})",
                             R"({"animations": [{"name": "a", "frames": [3]}]})"}) {
        EXPECT_EQ(eng::SkeletonData::FromJson(nlohmann::json::parse(text), "Skeletons/Bad"), nullptr) << text;
    }
    EXPECT_EQ(log.Count("skeleton \"Skeletons/Bad\""), 5);

    // Without a duration an animation lasts until its last frame starts; frames are put in order.
    auto data = eng::SkeletonData::FromJson(
        nlohmann::json::parse(R"({"animations": [{"name": "a", "frames": [{"time": 0.6}, {"time": 0.2}]}]})"),
        "Skeletons/Good");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->AnimationDuration("a"), 0.6f);
    // Once sorted the frames start at 0.2 and 0.6, so 0.3 falls in the first and 0.7 in the
    // second; in file order the indexes would not fit.
    EXPECT_EQ(data->FindClip("a")->FrameAt(0.3f), 0);
    EXPECT_EQ(data->FindClip("a")->FrameAt(0.7f), 1);
}
