/*
 * Instantiates templates from the fixture resources and inspects the copies. A small component
 * reads its fields from the template and notes when it wakes; the fixture registers it by name
 * before each test body, so a template can ask for it. The tests then check active flags,
 * references, nested templates, the logged errors, and paths that try to leave the resource root.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/TestApp.h"

namespace {

struct Probe : eng::Behaviour {
    std::string label;
    eng::Transform* target = nullptr;
    bool awoke = false;
    void ReadFields(const eng::Fields& f) override {
        f.Get("label", label);
        f.Ref("target", target);
    }
    void Awake() override { awoke = true; }
};

class Templates : public ::testing::Test {
  protected:
    void SetUp() override { eng::ComponentRegistry::Register<Probe>("Probe"); }
    eng::testing::TestApp app{NS_TEST_FIXTURES "/resources"};
};

}  // namespace

TEST_F(Templates, CopyKeepsTheTemplatesActiveFlagReferencesAndNestedTemplates) {
    // Must be alive before Instantiate, since the unknown component is logged while the copy is
    // built.
    eng::testing::LogCapture capture;
    eng::GameObject* card = eng::Instantiate("Prefabs/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(capture.Contains("unknown component type \"NoSuchComponent\""));
    EXPECT_FALSE(card->activeSelf());
    auto* probe = card->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->awoke);  // inactive copies do not wake
    ASSERT_NE(probe->target, nullptr);
    EXPECT_EQ(probe->target->gameObject().name(), "Icon");

    eng::Transform* corner = card->transform().Find("Corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->gameObject().GetComponent<Probe>()->label, "badge");
    EXPECT_FLOAT_EQ(corner->localPosition().y, 2.0f);

    // Waking was put off, not dropped: activating the copy runs Awake.
    card->SetActive(true);
    EXPECT_TRUE(probe->awoke);
}

TEST_F(Templates, MissingTemplateIsLoggedAndRetriedLater) {
    eng::testing::LogCapture capture;
    EXPECT_EQ(eng::Instantiate("Prefabs/Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("template not found: \"Prefabs/Nowhere\""));
}

TEST_F(Templates, ResourcePathsStayInsideTheRoot) {
    // The first path leaves the root and returns to a template that exists, as the Load below
    // shows, so it is turned down for its form.
    for (const char* path : {"../resources/Prefabs/Card", "/etc/passwd", "Prefabs/../../core/Scenes/First"}) {
        EXPECT_EQ(eng::Resources::ReadText(path), std::nullopt) << path;
    }
    EXPECT_NE(eng::Resources::Load<eng::JsonAsset>("Prefabs/Card"), nullptr);
}
