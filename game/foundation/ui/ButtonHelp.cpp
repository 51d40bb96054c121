/*
 * Makes a button non-interactable on each click and interactable again after a timed wait. Awake
 * finds the button and subscribes to its clicks, and OnDestroy unsubscribes.
 */
#include "game/foundation/ui/ButtonHelp.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/log/Log.h"

void ButtonHelp::Awake() {
    button = gameObject().GetComponent<eng::Button>();
    if (!button) {
        Log::Warning(name() + ": a click guard without a button guards nothing");
        return;
    }
    button->onClick.Add(this, &ButtonHelp::OnClicked);
}

void ButtonHelp::OnDestroy() {
    if (button) button->onClick.Remove(this, &ButtonHelp::OnClicked);
}

void ButtonHelp::OnEnable() {
    // A guard hidden before its wait was over would otherwise leave the button dead.
    if (button) button->SetInteractable(true);
}

void ButtonHelp::OnClicked() {
    button->SetInteractable(false);
    // If the click has already hidden the object, no wait is started, and OnEnable releases the
    // button at the next showing.
    if (gameObject().activeInHierarchy()) StartRoutine(ReleaseAfterDelay());
}

eng::Routine ButtonHelp::ReleaseAfterDelay() {
    co_await eng::Wait(delayActiveTime);
    button->SetInteractable(true);
}

void ButtonHelp::ReadFields(const eng::Fields& fields) {
    fields.Get("delayActiveTime", delayActiveTime);
}
