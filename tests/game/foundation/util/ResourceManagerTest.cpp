/*
 * Checks two helpers that need a running app: sprite lookup by name and atlas, and the conversion
 * of a world point into UI pixels around the centre.
 */
#include "game/foundation/util/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/util/Utils.h"

TEST(ResourceManager, KeepsFoundSpritesAndLooksAgainForMissingOnes) {
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    auto& resources = ResourceManager::Instance();
    auto coin = resources.LoadSprite("Coin", "SpriteAtlas/ItemsSpriteAtlas");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(resources.LoadSprite("Coin", "SpriteAtlas/ItemsSpriteAtlas"), coin);
    // Both kinds of miss end in null: a name absent from an atlas that loads, and an atlas that
    // does not exist.
    EXPECT_EQ(resources.LoadSprite("NoSuchIcon", "SpriteAtlas/ItemsSpriteAtlas"), nullptr);
    EXPECT_EQ(resources.LoadSprite("Coin", "SpriteAtlas/NoSuchAtlas"), nullptr);
}

TEST(Utils, UIPosMeasuresScreenPointsFromTheCentre) {
    eng::testing::TestApp app;
    EXPECT_EQ(Utils::UIPos({3, 4}), eng::Vec2{}) << "no camera: the centre";
    eng::GameObject* object = eng::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    object->AddComponent<eng::Camera>()->SetOrthographicSize(5);
    // 10 world units span the 1280 pixel height: 128 pixels a unit.
    const eng::Vec2 p = Utils::UIPos({1, -2});
    // One unit right is 1 * 128 and two units down is -2 * 128, so y keeps pointing up.
    EXPECT_NEAR(p.x, 128.0f, 1e-3f);
    EXPECT_NEAR(p.y, -256.0f, 1e-3f);
}
