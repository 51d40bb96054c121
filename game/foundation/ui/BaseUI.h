#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/ui/UIArgs.h"
#include "game/foundation/ui/UIID.h"

// The root component of every screen and dialog. The screen manager hands it out by id and the
// screen calls back into the manager as it opens, moves and closes, so the manager's lists and the
// dialog queue follow what is on screen.
class BaseUI : public eng::Behaviour {
  public:
    UIID ID = UIID::NONEUI;
    // Opened from the dialog queue: its close lets the next queued dialog open.
    bool isDialog = false;
    // A close animation finishes the close itself, so closing leaves the object active.
    bool hasCloseAnimation = false;
    // The arguments of the last Open; none when it was opened without.
    std::optional<UIArgs> Args;

    eng::Event<BaseUI*> OnOpen;
    eng::Event<BaseUI*> OnClose;
    eng::Event<BaseUI*> OnFront;
    eng::Event<BaseUI*> OnBehind;
    eng::Event<BaseUI*> OnUpdate;
    eng::Event<BaseUI*> OnShow;
    eng::Event<BaseUI*> OnHide;

    bool IsShow() const { return isShow; }

    virtual void Open(std::optional<UIArgs> args);
    // With OnClose subscribers (a close animation) they alone are told; they finish with CloseUI.
    virtual void Close();
    virtual void CloseUI();
    // Closes, then runs `action` once the screen is gone: at once, or when its close animation
    // has ended. A dialog's answer thus never runs while the dialog is still on screen.
    void CloseThen(std::function<void()> action);
    virtual void MoveFront();
    virtual void MoveBehind();
    // Fills the screen from Args and the game's data.
    virtual void UpdateUI() = 0;

    std::string GetNavigationbarTitle() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    bool isShow = false;

  private:
    std::function<void()> afterClose;
    // A screen whose contents fail to fill still opens; the failure is logged.
    void UpdateUIGuarded();
};
