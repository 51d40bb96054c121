/*
 * Sends simulated touches through the event system and compares what the handlers logged with the
 * exact expected order. Recorder objects log the raw pointer events and buttons log their clicks,
 * all into one shared list, so the order between objects is tested too. Later tests let handlers
 * close screens, destroy the scene or throw while an event is being delivered, and the last one
 * covers click bindings that come from a template.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiActions.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using uitest::PointerRecorder;
using uitest::UiFixture;
using Log = std::vector<std::string>;

// The members depend on their order: events binds to the current event system during construction,
// so ui has to be built before it.
class EventsTest : public ::testing::Test {
  protected:
    // Without a parent the object goes on the fixture's canvas, where tests find it by a path such
    // as Canvas/A.
    GameObject* Recorded(std::string name, Vec2 center, GameObject* parent = nullptr) {
        GameObject* o = ui.AddRect(std::move(name), center, {100, 100}, parent);
        o->AddComponent<PointerRecorder>(&log);
        return o;
    }
    // The listener captures the name by value because it runs long after this call has returned.
    // For the same reason name is copied, not moved, into AddRect.
    Button* ButtonAt(std::string name, Vec2 center, GameObject* parent = nullptr) {
        GameObject* o = ui.AddRect(name, center, {100, 100}, parent);
        auto* b = o->AddComponent<Button>();
        b->onClick.Add([this, name] { log.push_back(name + ":clicked"); });
        return b;
    }

    UiFixture ui;
    Log log;
    testing::UiDriver finger;
    EventSystem& events = *EventSystem::Current();
};

TEST_F(EventsTest, ClickNeedsDownAndUpOnTheSameObject) {
    Recorded("A", {-100, 0});
    Recorded("B", {100, 0});
    // The release over B still goes to A, which was pressed, and neither gets a click. B logs
    // nothing, since the finger never moved over it while down.
    finger.Down(UiFixture::Screen({-100, 0}));
    finger.Up(UiFixture::Screen({100, 0}));
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:exit"}));

    log.clear();
    ASSERT_TRUE(finger.Tap("Canvas/A"));
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventsTest, EventsBubbleToTheNearestHandlerAbove) {
    Button* button = ButtonAt("Button", {0, 0});
    // The label has no click handler of its own, so the click is passed up to the button, its
    // parent.
    ui.AddRect("Label", {0, 0}, {80, 30}, &button->gameObject());  // an image child takes the hit
    ASSERT_TRUE(finger.Tap("Canvas/Button/Label"));
    EXPECT_EQ(log, (Log{"Button:clicked"}));
}

TEST_F(EventsTest, DragStaysWithThePressedObjectAfterThePointerLeavesIt) {
    Recorded("Stick", {0, 0});
    Recorded("Other", {300, 0});
    events.SetDragThreshold(10);
    finger.Down(UiFixture::Screen({0, 0}));
    finger.Move(UiFixture::Screen({5, 0}));  // under the threshold: no drag yet
    // This move passes the threshold of 10, so it brings both beginDrag and the first drag, after
    // the exit and enter. The drag goes to Stick although the finger is now over Other.
    finger.Move(UiFixture::Screen({300, 0}));
    finger.Move(UiFixture::Screen({310, 0}));
    // Stick gets its up before endDrag, and Other sees only the pointer entering and leaving.
    finger.Up(UiFixture::Screen({310, 0}));
    EXPECT_EQ(log, (Log{"Stick:enter", "Stick:down", "Stick:exit", "Other:enter", "Stick:beginDrag",
                        "Stick:drag", "Stick:drag", "Stick:up", "Stick:endDrag", "Other:exit"}));
}

TEST_F(EventsTest, TwoFingersPressTwoButtonsAtOnce) {
    ButtonAt("Left", {-200, 0});
    ButtonAt("Right", {200, 0});
    // Each pointer id keeps its own pressed object, so two presses can overlap. The log follows
    // the releases: Right is let go first.
    testing::UiDriver second(2);
    finger.Down(UiFixture::Screen({-200, 0}));
    second.Down(UiFixture::Screen({200, 0}));
    second.Up(UiFixture::Screen({200, 0}));
    finger.Up(UiFixture::Screen({-200, 0}));
    EXPECT_EQ(log, (Log{"Right:clicked", "Left:clicked"}));
}

TEST_F(EventsTest, CanvasGroupsDecideWhatIsHitAndWhatReacts) {
    Button* button = ButtonAt("Button", {0, 0});
    // The panel fills the screen and is added after the button, so it lies on top of it.
    GameObject* panel = ui.AddRect("Panel", {0, 0}, {720, 1280});
    auto* group = panel->AddComponent<CanvasGroup>();

    // Tap returns true although the button is not clicked, so its result alone is no proof of a
    // click.
    EXPECT_TRUE(finger.Tap("Canvas/Button"));
    EXPECT_TRUE(log.empty()) << "the panel on top blocks the click";

    group->SetBlocksRaycasts(false);
    finger.Tap("Canvas/Button");
    EXPECT_EQ(log, (Log{"Button:clicked"}));

    // A locked group over the button itself: still hit, no click.
    log.clear();
    // Interactable and blocking are separate: this stops the button from reacting but does not let
    // the touch pass through it.
    button->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    finger.Tap("Canvas/Button");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(testing::UiDriver::IsHittable("Canvas/Button"));
}

TEST_F(EventsTest, AHandlerThatClosesItsScreenAndOpensTheNext) {
    GameObject* first = ui.AddRect("First", {0, 0}, {720, 1280}, nullptr, false);
    GameObject* second = ui.AddRect("Second", {0, 0}, {720, 1280}, nullptr, false);
    second->SetActive(false);
    Button* ok = ButtonAt("Ok", {0, 0}, first);
    ButtonAt("Ok", {0, 0}, second);
    // Template order: the dialog closes and the next opens on top, then the caller's action runs.
    ok->onClick.Clear();
    // This listener deactivates the button's own screen in the middle of the click. The listeners
    // behind it must still run, as the First:action entry shows.
    ok->onClick.Add([&] {
        first->SetActive(false);
        second->SetActive(true);
        second->transform().SetAsLastSibling();
        log.push_back("First:closed");
    });
    ok->onClick.Add([&] { log.push_back("First:action"); });

    finger.Tap("Canvas/First/Ok");
    EXPECT_EQ(log, (Log{"First:closed", "First:action"}));
    EXPECT_FALSE(events.pointer(1)) << "the touch ended cleanly";
    // A new touch reaches the second screen, whose button still has the listener from ButtonAt;
    // the first one's was cleared.
    finger.Tap("Canvas/Second/Ok");
    EXPECT_EQ(log, (Log{"First:closed", "First:action", "Ok:clicked"}));
}

// Tears the whole scene down from inside a press, the way a synchronous scene change would.
class SceneEnder final : public Behaviour, public IPointerDownHandler {
  public:
    // The component's own object is among those destroyed, so nothing may use its members after
    // this call.
    void OnPointerDown(PointerEventData&) override { gameObject().world().DestroySceneObjects(); }
};

TEST_F(EventsTest, HandlersMayDestroyEverythingWhileTheyRun) {
    GameObject* a = ui.AddRect("A", {-100, 0}, {100, 100});
    // SceneEnder is added before the recorder and so gets the press first. The recorder has logged
    // the enter by then, but no down, up or exit may follow.
    a->AddComponent<SceneEnder>();
    a->AddComponent<PointerRecorder>(&log);
    finger.Tap(UiFixture::Screen({-100, 0}));
    EXPECT_EQ(log, (Log{"A:enter"}));
    EXPECT_EQ(events.RaycastObject(UiFixture::Screen({-100, 0})), nullptr);

    // The fixture's canvas was destroyed with the scene, so the second half needs one of its own
    // and must pass it as the parent.
    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    Button* button = ButtonAt("B", {0, 0}, canvas);
    // This runs after the listener that ButtonAt added, which is why B:clicked is logged before
    // the scene goes.
    button->onClick.Add([canvas] { canvas->world().DestroySceneObjects(); });
    finger.Tap(UiFixture::Screen({0, 0}));
    EXPECT_EQ(log, (Log{"A:enter", "B:clicked"}));
}

TEST_F(EventsTest, ButtonStateAndThrowingListeners) {
    Button* button = ButtonAt("Button", {0, 0});
    // The exception stops only its own listener: the one added next still runs, and the message
    // ends up in the log.
    button->onClick.Add([] { throw std::runtime_error("broken handler"); });
    button->onClick.Add([this] { log.push_back("after"); });
    testing::LogCapture capture;
    finger.Tap("Canvas/Button");
    EXPECT_EQ(log, (Log{"Button:clicked", "after"}));
    EXPECT_TRUE(capture.Contains("broken handler"));

    auto* image = button->gameObject().GetComponent<Image>();
    // The tint follows the state of the button: pressedColor while the finger is down, white after
    // the release, and disabledColor once it is not interactable.
    finger.Down(UiFixture::Screen({0, 0}));
    EXPECT_EQ(image->tint(), button->pressedColor());
    finger.Up(UiFixture::Screen({0, 0}));
    EXPECT_EQ(image->tint(), Color::White());

    log.clear();
    button->SetInteractable(false);
    finger.Tap("Canvas/Button");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(image->tint(), button->disabledColor());
}

// A screen component with methods that templates bind to.
class DialogStub final : public Behaviour {
  public:
    void OnOk() { calls.push_back("OnOk"); }
    void Close() { calls.push_back("Close"); }
    std::vector<std::string> calls;
};

TEST_F(EventsTest, TemplateBindingsRunFirstInTheirOrder) {
    // The type and its methods are registered before the template is instantiated, because the
    // template refers to them by name.
    ComponentRegistry::Register<DialogStub>("DialogStub");
    UiActions::Register("DialogStub", "OnOk", &DialogStub::OnOk);
    UiActions::Register("DialogStub", "Close", &DialogStub::Close);
    Template dialog("Prefabs/UI/Test/Dialog", nlohmann::json::parse(R"({
        "name": "Dialog", "rect": {"stretch": true}, "components": [{"type": "DialogStub"}],
        "children": [{"name": "Ok", "rect": {"sizeDelta": [200, 80]},
            "components": [{"type": "Image"}, {"type": "Button", "onClick": [
                {"target": "", "method": "DialogStub.OnOk"}, {"method": "DialogStub.Close"},
                {"target": "", "method": "DialogStub.Missing"}]}]}]
    })"));
    testing::LogCapture capture;
    GameObject* copy = Instantiate(dialog, &ui.canvasObject->transform());
    // The unknown method is reported while the copy is made, before any tap, and does not keep the
    // other bindings from working.
    EXPECT_TRUE(capture.Contains("DialogStub.Missing"));
    auto* button = copy->transform().Find("Ok")->gameObject().GetComponent<Button>();
    button->onClick.Add([copy] { copy->GetComponent<DialogStub>()->calls.push_back("code"); });
    // The single "code" entry at the end shows that the listener added above is gone, while the
    // template's OnOk and Close survive the clearing.
    button->onClick.Clear();  // drops only what code added
    button->onClick.Add([copy] { copy->GetComponent<DialogStub>()->calls.push_back("code"); });

    finger.Tap("Canvas/Dialog/Ok");
    EXPECT_EQ(copy->GetComponent<DialogStub>()->calls, (std::vector<std::string>{"OnOk", "Close", "code"}));
}

}  // namespace
}  // namespace eng
