#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/CameraManager.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

// The shipped camera rows: level 3 holds the centre in x [-8, 8], y [-6, 6] and starts at size 6;
// zoom 1 is size 5, zoom 3 size 7. Level 99 has no row.
class BattleCamera : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->SetOrthographicSize(6.4f);
        follow = cameraObject->AddComponent<CameraFollow>();
        player = eng::GameObject::Create("Character");
        PlayerManager::Instance().character = player->AddComponent<Character>();
    }
    void TearDown() override {
        PlayerManager::Instance().character = nullptr;
        GameManager::gameState = GameState::Idle;
    }

    void StartLevel(int level, eng::Vec2 characterAt) {
        PlayerInfo::Instance().SetCurrentGameLevel(level);
        player->transform().SetPosition({characterAt.x, characterAt.y, 0});
        CameraManager::Instance().Init();
    }
    eng::Vec3 At() const { return camera->transform().position(); }
    float Size() const { return camera->orthographicSize(); }

    eng::testing::TestApp app{NS_BUILD_ASSETS};
    eng::Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
    eng::GameObject* player = nullptr;
};

TEST_F(BattleCamera, FollowsTheCharacterOnlyUpToTheLimitsWhilePaused) {
    StartLevel(3, {20, -20});
    EXPECT_EQ(At().x, 20.0f);  // the start jumps onto the character, limits or not
    EXPECT_EQ(At().y, -20.0f);
    EXPECT_EQ(At().z, -10.0f);
    EXPECT_EQ(Size(), 6.0f);

    GameManager::gameState = GameState::Pause;  // the camera runs on frame time
    app.StepFrames(1, 0.1f);                    // a fifth of the way at follow speed 2
    EXPECT_NEAR(At().x, 20 + (8 - 20) * 0.2f, 1e-4f);
    EXPECT_NEAR(At().y, -20 + (-6 + 20) * 0.2f, 1e-4f);
    EXPECT_EQ(At().z, -10.0f);

    app.StepFrames(1, 1.0f);  // a long frame goes all the way, not past it
    EXPECT_EQ(At().x, 8.0f);
    EXPECT_EQ(At().y, -6.0f);
    EXPECT_NEAR(CameraManager::Center().x, 8.0f, 1e-4f);
    EXPECT_NEAR(CameraManager::Center().y, -6.0f, 1e-4f);

    player->transform().SetPosition({-3, 2, 0});  // inside the limits it follows exactly
    app.StepSeconds(10);
    EXPECT_NEAR(At().x, -3.0f, 1e-3f);
    EXPECT_NEAR(At().y, 2.0f, 1e-3f);
}

TEST_F(BattleCamera, LevelWithoutARowFollowsAnywhereAtSizeFive) {
    follow->UpdateCameraSize(2, true);  // a zoom still running from the last run
    app.StepFrames(1, 0.25f);
    StartLevel(99, {5000, -7000});
    EXPECT_FALSE(follow->isLerpSize);
    EXPECT_EQ(Size(), 5.0f);
    EXPECT_EQ(CameraManager::minX, -10000.0f);
    EXPECT_EQ(CameraManager::maxY, 10000.0f);
    player->transform().SetPosition({9000, -9500, 0});
    app.StepFrames(1, 1.0f);
    EXPECT_EQ(At().x, 9000.0f);
    EXPECT_EQ(At().y, -9500.0f);
    EXPECT_EQ(Size(), 5.0f);
}

TEST_F(BattleCamera, ZoomEasesToItsSizeInOneSecondAndEndsAfterTwo) {
    StartLevel(3, {0, 0});
    CameraManager::Instance().UpdateCameraSize(3);
    const float expected[] = {6.25f, 6.5f, 6.75f, 7, 7, 7, 7, 7, 7};
    for (float size : expected) {
        app.StepFrames(1, 0.25f);
        EXPECT_FLOAT_EQ(Size(), size);
        EXPECT_TRUE(follow->isLerpSize);
    }
    app.StepFrames(1, 0.25f);  // past two seconds: the change is over
    EXPECT_FALSE(follow->isLerpSize);
    EXPECT_EQ(follow->tempTime, 0.0f);

    // A new zoom during a zoom starts from where the view is.
    CameraManager::Instance().UpdateCameraSize(1);
    app.StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(Size(), 6.0f);  // half way from 7 to 5
    CameraManager::Instance().UpdateCameraSize(3);
    app.StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(Size(), 6.5f);  // half way from 6 to 7

    // Unknown zooms and a size of 0 change nothing.
    app.StepSeconds(3, 0.25f);
    CameraManager::Instance().UpdateCameraSize(99);
    follow->UpdateCameraSize(0, true);
    app.StepFrames(4, 0.25f);
    EXPECT_FALSE(follow->isLerpSize);
    EXPECT_EQ(Size(), 7.0f);
}

TEST_F(BattleCamera, NothingHappensBeforeTheCharacterExists) {
    PlayerManager::Instance().character = nullptr;
    camera->transform().SetPosition({1, 2, -10});
    PlayerInfo::Instance().SetCurrentGameLevel(3);
    CameraManager::Instance().Init();
    app.StepFrames(3, 0.1f);
    EXPECT_EQ(At().x, 1.0f);
    EXPECT_EQ(Size(), 6.4f);
}

}  // namespace
