/*
 * Checks how the loading screen fills its bar and hands over to the main scene. One test covers
 * the bar's arithmetic alone; the others build a screen by hand or load the shipped scene, then
 * step frames. The fixture first sets an empty data folder, a fake host and a localization
 * manager, because the screen uses them once frames run. The fake host records the reports and ad
 * starts the tests compare.
 */
#include "game/foundation/loading/LoadScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/SceneManager.h"
#include "engine/system/Files.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/loading/LoadingComponents.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/platform/sdk/VelorinSdkManager.h"

namespace {

// Records what the loading screen asks of the host.
struct FakeHost : VelorinSdkManager {
    void AdInit() override { ++adInits; }
    // Keeps only the action, in call order, so a test can compare the whole sequence; the other
    // two arguments are dropped.
    void DataReport(const std::string& action, const std::string&, const std::string&) override {
        reports.push_back(action);
    }
    int adInits = 0;
    std::vector<std::string> reports;
};

TEST(LoadSceneBar, StepsTowardTheTargetWithoutPassingIt) {
    struct Case {
        float value, target, deltaTime, expected;
    };
    // The factor is deltaTime times the speed 1.5, at most 1, and the bar covers that share of the
    // remaining gap. From 0 to 0.5 in 0.1 s it is 0.15 * 0.5 = 0.075. A gap of 0.01 or less
    // afterwards snaps shut: 0.99 leaves 0.0085 and becomes 1, while 0.985 leaves 0.01275 and
    // stays at 0.98725.
    const Case cases[] = {
        {0.0f, 0.5f, 0.1f, 0.075f},  // factor 0.15
        {0.0f, 1.0f, 0.7f, 1.0f},    // factor 1.05 is clamped: straight to the target
        {0.0f, 1.0f, 2.0f, 1.0f},       {0.99f, 1.0f, 0.1f, 1.0f},  // within 0.01 afterwards: snaps
        {0.985f, 1.0f, 0.1f, 0.98725f}, {0.9f, 1.0f, 0.0f, 0.9f},   // no time, no movement
        {0.5f, 0.5f, 0.1f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " -> " + std::to_string(c.target));
        EXPECT_FLOAT_EQ(LoadScene::StepBar(c.value, c.target, c.deltaTime, 1.5f), c.expected);
    }
    float value = 0;
    // At 60 frames a second the factor is 0.025, so the gap shrinks to 0.975 of itself each frame
    // and falls below 0.01 after about 182 frames. The limit of 1000 only keeps a bar that never
    // arrives from looping forever.
    for (int frame = 0; frame < 1000 && value < 1.0f; ++frame) {
        float next = LoadScene::StepBar(value, 1.0f, 1.0f / 60.0f, 1.5f);
        ASSERT_LE(next, 1.0f);
        // 100 % only shows once the bar has snapped onto the target.
        if (LoadScene::Percent(next) == 100) {
            EXPECT_EQ(next, 1.0f);
        }
        value = next;
    }
    EXPECT_EQ(value, 1.0f);
    // Fractions are cut off, not rounded: 99.5 shows as 99, which keeps 100 for a full bar.
    EXPECT_EQ(LoadScene::Percent(0.995f), 99);
}

class LoadSceneTest : public ::testing::Test {
  protected:
    LoadSceneTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per test name, emptied first, so data saved by an earlier run or another test
        // of this fixture cannot change the result.
        auto dataDir = std::filesystem::path(::testing::TempDir()) / "loading-data" / test->name();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        eng::Files::SetDataDir(dataDir);
        auto bridge = std::make_unique<FakeHost>();
        // The raw pointer is taken before ownership moves to the SDK manager. It stays usable
        // until the destructor replaces the instance.
        host = bridge.get();
        VelorinSdkManager::SetInstance(std::move(bridge));
        // The app member is already constructed when this body runs, so objects can be created
        // here.
        localization = eng::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    }
    // Runs before the members are destroyed, so the fake host is removed while the app still
    // exists.
    ~LoadSceneTest() override { VelorinSdkManager::SetInstance(nullptr); }

    // A screen built as the first scene builds it, with the language given.
    LoadScene* MakeScreen(LanguageType language) {
        // Set before the LoadScene component is added, so the language is in place whichever of
        // its callbacks reads it.
        localization->languageType = language;
        eng::GameObject* root = eng::GameObject::Create("LoadingCanvas", nullptr, eng::TransformKind::Rect);
        auto* screen = root->AddComponent<LoadScene>();
        screen->loadingSlider =
            eng::GameObject::Create("Slider", &root->transform(), eng::TransformKind::Rect)
                ->AddComponent<eng::Slider>();
        screen->loadingText = eng::GameObject::Create("Text", &root->transform(), eng::TransformKind::Rect)
                                  ->AddComponent<eng::Text>();
        screen->tipText = eng::GameObject::Create("Tip", &root->transform(), eng::TransformKind::Rect)
                              ->AddComponent<eng::Text>();
        screen->enlogo = eng::GameObject::Create("EnLogo", &root->transform());
        screen->cnlogo = eng::GameObject::Create("CnLogo", &root->transform());
        return screen;
    }

    eng::testing::TestApp app{NS_BUILD_ASSETS};
    FakeHost* host = nullptr;
    LocalizationManager* localization = nullptr;
};

TEST_F(LoadSceneTest, FillsTheBarAndLetsTheMainSceneInOnlyOnceLoaded) {
    LoadScene* screen = MakeScreen(LanguageType::English);
    // Weak handles, because the slider and text are destroyed with their scene; a weak one then
    // tests false, where a raw pointer would dangle.
    eng::Weak<eng::Slider> slider = screen->loadingSlider;
    eng::Weak<eng::Text> text = screen->loadingText;
    app.StepFrames(1);

    EXPECT_TRUE(PlayerInfo::Instance().hasLoadData);
    EXPECT_EQ(host->adInits, 1);
    ASSERT_EQ(host->reports, std::vector<std::string>{"loading_begin"});
    // Copied out of the screen, so the loop can go on reading the load without touching the screen
    // itself.
    auto operation = screen->operation;
    ASSERT_TRUE(operation);

    // The scene name is checked after every stepped frame, so the body never reads the slider once
    // the main scene is active. The limit of 600 turns a load that hangs into a failure below.
    for (int frame = 0; frame < 600 && eng::SceneManager::ActiveSceneName() != "MainScene"; ++frame) {
        float progress = operation->progress();
        float value = slider->value();
        // Progress 0.9 means loaded and waiting for activation. Below that the bar may not run
        // ahead of the load: with progress 0.6 it may show at most 0.6. From 0.9 on it may go up
        // to 1.
        ASSERT_LE(value, progress >= 0.9f ? 1.0f : progress) << "frame " << frame;
        EXPECT_EQ(text->text(), std::to_string(LoadScene::Percent(value)) + "%");
        // Activation waits for the full bar, and the full bar for the finished load.
        EXPECT_EQ(operation->allowSceneActivation(), LoadScene::Percent(value) == 100);
        if (LoadScene::Percent(value) == 100) {
            EXPECT_GE(progress, 0.9f);
        }
        app.StepFrames(1);
    }
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_FALSE(slider);  // the loading screen went with its scene
    EXPECT_EQ(host->reports, (std::vector<std::string>{"loading_begin", "loading_end"}));
    // Checked again at the end, since the ad start must not be repeated on later frames or by the
    // scene change.
    EXPECT_EQ(host->adInits, 1);
}

TEST_F(LoadSceneTest, ShowsTheLogoAndTipOfTheLanguage) {
    struct Case {
        LanguageType language;
        bool chineseLogo, tip;
    };
    // The logo and the tip follow different rules: both Chinese variants show the Chinese logo,
    // but only the simplified one shows the tip.
    const Case cases[] = {
        {LanguageType::English, false, false},
        {LanguageType::ChineseSimplified, true, true},
        {LanguageType::ChineseTraditional, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        LoadScene* screen = MakeScreen(c.language);
        app.StepFrames(1);
        EXPECT_EQ(screen->cnlogo->activeSelf(), c.chineseLogo);
        EXPECT_EQ(screen->enlogo->activeSelf(), !c.chineseLogo);
        EXPECT_EQ(screen->tipText->gameObject().activeSelf(), c.tip);
        // The old screen is destroyed and a frame stepped before the next case builds its own, so
        // screens of two languages do not run side by side.
        eng::Destroy(&screen->gameObject());
        app.StepFrames(1);
    }
}

TEST_F(LoadSceneTest, TheShippedFirstSceneHandsOverToTheMainScene) {
    // The screen comes from the scene data here, so its components are registered before the load.
    RegisterLoadingComponents();
    ASSERT_TRUE(eng::SceneManager::LoadScene("LoadingScene"));
    app.StepFrames(1);
    auto* screen = eng::FindObjectOfType<LoadScene>();
    ASSERT_TRUE(screen);
    // These are the references that MakeScreen sets by hand; here the scene data has to supply
    // them.
    EXPECT_TRUE(screen->loadingSlider && screen->loadingText && screen->tipText && screen->enlogo &&
                screen->cnlogo);
    app.StepSeconds(5);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainScene");
    // Comparing the whole list also rules out a report sent twice.
    EXPECT_EQ(host->reports, (std::vector<std::string>{"loading_begin", "loading_end"}));
}

}  // namespace
