/*
 * Opens, closes and reorders a screen, keeping the UIManager and the event handlers informed.
 * Close only asks: when OnClose has handlers they decide, and the screen stays until CloseUI is
 * called. CloseUI does the actual closing and runs the action left by CloseThen.
 */
#include "game/foundation/ui/BaseUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/ui/UIManager.h"

void BaseUI::Open(std::optional<UIArgs> args) {
    gameObject().SetActive(true);
    UIManager* manager = UIManager::Instance();
    if (manager) {
        manager->SetCurrentScreen(this);
        manager->MoveFront(this);
    }
    // Stored before the update so that UpdateUI can read the new arguments.
    Args = std::move(args);
    UpdateUIGuarded();
    OnOpen(this);
    isShow = true;
}

void BaseUI::Close() {
    if (OnClose.Count() > 0) {
        OnClose(this);
        return;
    }
    CloseUI();
}

void BaseUI::CloseUI() {
    // Closing twice must not let the dialog queue skip a dialog nobody has seen.
    if (!isShow) return;
    UIManager* manager = UIManager::Instance();
    if (manager) manager->Remove(this);
    if (!hasCloseAnimation) gameObject().SetActive(false);
    // Cleared before the manager and the action are called, so a CloseUI they trigger returns at
    // once.
    isShow = false;
    if (manager) manager->Close(this);
    // Emptied before the call, so the action runs once and may set another.
    if (std::function<void()> action = std::exchange(afterClose, nullptr)) action();
}

void BaseUI::CloseThen(std::function<void()> action) {
    if (!isShow) {
        if (action) action();
        return;
    }
    // Must precede Close, which can reach CloseUI immediately.
    afterClose = std::move(action);
    Close();
    // Closed at once: CloseUI has run it. Still leaving: CloseUI runs it at the end.
}

void BaseUI::MoveFront() {
    UpdateUIGuarded();
    OnUpdate(this);
    if (UIManager* manager = UIManager::Instance()) manager->MoveFront(this);
    OnFront(this);
}

void BaseUI::MoveBehind() {
    if (UIManager* manager = UIManager::Instance()) manager->MoveBehind(this);
    OnBehind(this);
}

std::string BaseUI::GetNavigationbarTitle() const {
    return Localization::GetString(std::string("gui.navigationbar.title.") + ToString(ID));
}

void BaseUI::OnEnable() {
    OnShow(this);
}

void BaseUI::OnDisable() {
    OnHide(this);
}

void BaseUI::UpdateUIGuarded() {
    eng::Guarded("UpdateUI", gameObject().name(), [this] { UpdateUI(); });
}
