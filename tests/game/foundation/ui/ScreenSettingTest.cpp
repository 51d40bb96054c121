/*
 * Checks which scaler match ScreenSetting picks for a screen's shape: 0 follows the width, 1 the
 * height. The screen size has to be set before the component is added, because the choice is made
 * then.
 */
#include "game/foundation/ui/ScreenSetting.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/system/Device.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"

// Tall phones keep the layout's width, everything else its height; the canvas takes the match
// when it is made.
TEST(ScreenSetting, TallScreensMatchTheWidthAndOthersTheHeight) {
    eng::testing::TestApp app;
    struct Case {
        const char* label;
        int width, height;
        float match;
    };
    const Case cases[] = {{"16:9 portrait", 1080, 1920, 1},
                          {"19.5:9 portrait", 1080, 2340, 0},
                          {"exactly 2:1", 720, 1440, 0},
                          {"landscape", 1920, 1080, 1}};
    for (const Case& c : cases) {
        eng::Device::SetScreenSize(c.width, c.height);
        eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
        canvas->AddComponent<eng::Canvas>();
        auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
        // Neither expected result, so a component that left the scaler alone would fail every
        // case.
        scaler->SetMatchWidthOrHeight(0.5f);
        canvas->AddComponent<ScreenSetting>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.label;
        eng::Destroy(canvas);
        app.StepFrames(1);
    }
    // The size is set through a static call rather than on `app`, so the landscape size of the
    // last case is replaced before other tests run.
    eng::Device::SetScreenSize(720, 1280);
}
