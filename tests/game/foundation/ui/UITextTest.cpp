/*
 * Puts a text and a label on one object under a canvas, gives the label a key and checks what the
 * text shows after a frame. The fixture translations supply a plain entry and one with a written
 * line break. Each case builds a new object, so no text carries over.
 */
#include "game/foundation/ui/UIText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "tests/engine/system/SystemTestSupport.h"

namespace {

TEST(UIText, ALabelShowsItsKeysTextWithTheWrittenLineBreaksBroken) {
    eng::test::ScopedEnv english{"LC_ALL", "en_US.UTF-8"};
    eng::testing::TestApp app{NS_TEST_FIXTURES "/localization"};
    eng::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
    canvas->AddComponent<eng::Canvas>();
    struct Case {
        const char* key;
        const char* shown;
    };
    // A label without a key keeps what its template wrote.
    const Case cases[] = {{"Hello", "Hello"}, {"Escaped", "keep\nthis"}, {"", "as written"}};
    for (const Case& c : cases) {
        eng::GameObject* object =
            eng::GameObject::Create("Label", &canvas->transform(), eng::TransformKind::Rect);
        auto* text = object->AddComponent<eng::Text>();
        text->SetText("as written");
        object->AddComponent<UIText>()->textID = c.key;
        // The key is set only after the label was added, so the shown text is read after a frame
        // has run.
        app.StepFrames(1);
        EXPECT_EQ(text->text(), c.shown) << c.key;
    }
}

}  // namespace
