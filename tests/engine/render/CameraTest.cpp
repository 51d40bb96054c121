/*
 * Checks an orthographic camera's conversions between world, screen and viewport, and which camera
 * counts as the main one. Cameras are made in a TestApp, points are converted both ways, and the
 * results are compared within a small tolerance. The screen size is global device state that the
 * conversions depend on, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using namespace rendertest;

void ExpectNear(eng::Vec3 got, eng::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
  protected:
    void TearDown() override { eng::Device::SetScreenSize(720, 1280); }
    eng::testing::TestApp app;
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    struct Case {
        int screenW, screenH;
        eng::Vec3 cameraPosition;
        float size;
        eng::Vec3 world;
        eng::Vec3 screen;
    };
    // Pixels per unit are the screen height over twice the size: 1280 / 12.8 = 100, so (1, 2)
    // lands at (360 + 100, 640 + 200). Screen z is the distance in front of the camera, 0 - (-10)
    // = 10. In the landscape case 1080 / 10 = 108, and x is 960 - 2 * 108.
    const Case cases[] = {
        {720, 1280, {0, 0, -10}, 6.4f, {0, 0, 0}, {360, 640, 10}},
        {720, 1280, {0, 0, -10}, 6.4f, {1, 2, 0}, {460, 840, 10}},
        {720, 1280, {0, 0, -10}, 6.4f, {-3.6f, -6.4f, 5}, {0, 0, 15}},
        {720, 1280, {10, -5, -10}, 6.4f, {10, -5, 0}, {360, 640, 10}},
        {720, 1280, {0, 0, -10}, 3.2f, {1, 1, 0}, {560, 840, 10}},  // zoomed in: 200 px per unit
        {1080, 1920, {0, 0, -10}, 5, {1, 1, 0}, {540 + 192, 960 + 192, 10}},
        {1920, 1080, {2, 0, -10}, 5, {0, 5, -10}, {960 - 216, 1080, 0}},  // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screenW << "x" << c.screenH << " world " << c.world.x << "," << c.world.y);
        eng::Device::SetScreenSize(c.screenW, c.screenH);
        eng::Camera* camera = MakeCamera(c.cameraPosition, c.size);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(c.screenW) / static_cast<float>(c.screenH));
        eng::Destroy(&camera->gameObject());
        app.StepFrames(1);
    }
}

TEST_F(CameraTest, ViewportCentreIsTheCameraPosition) {
    eng::Camera* camera = MakeCamera({3, -4, -10}, 5);
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 0}), {3, -4, -10});
    // Half the view's width is 5 * 720 / 1280 = 2.8125, so the left edge is at 0.1875; the top is
    // -4 + 5 = 1.
    ExpectNear(camera->ViewportToWorldPoint({0, 1, 10}), {3 - 5 * 720.0f / 1280.0f, 1, 0});
    ExpectNear(camera->WorldToViewportPoint({3, 1, 0}), {0.5f, 1, 10});
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstEnabled) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    auto* first = eng::GameObject::Create("UI Camera")->AddComponent<eng::Camera>();
    auto* second = eng::GameObject::Create("Other")->AddComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(eng::Camera::main(), second);
    first->SetEnabled(true);
    eng::Camera* tagged = MakeCamera();
    EXPECT_EQ(eng::Camera::main(), tagged);
    tagged->gameObject().SetActive(false);
    // Not first, though it was made earlier: being disabled and enabled again put it behind
    // second.
    EXPECT_EQ(eng::Camera::main(), second);
}

}  // namespace
