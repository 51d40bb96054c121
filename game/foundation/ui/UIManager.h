#pragma once

#include <any>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/ui/UIArgs.h"
#include "game/foundation/ui/UIID.h"

namespace eng {
class RectTransform;
}
class BaseUI;

// Opens, orders and closes every screen and dialog of the main scene. Each screen is made from its
// template the first time it is asked for and then kept, as a child of the manager (which carries
// the UI canvas). Dialogs that must not overlap wait in a first-in-first-out queue: the head is
// the one on screen, and the next opens when a queued dialog closes.
class UIManager : public eng::Behaviour {
  public:
    struct OpenDialogData {
        UIID UIId = UIID::NONEUI;
        std::string ArgsName;
        std::any Arg;
    };

    // The registered manager; before one registers, the one found in the scene (then kept).
    static UIManager* Instance();

    eng::Event<UIID> OnChangeCurrentScreen;

    // The screen most recently brought to the front (kept after it closes).
    BaseUI* CurrentScreen() const { return currentScreen; }
    void SetCurrentScreen(BaseUI* value);

    // Opens at once, not as a dialog; an empty argsName opens it without arguments.
    void OpenUI(UIID uiScreenId, std::string_view argsName = {}, std::any arg = {});
    // Queues a dialog; it opens at once only when the queue was empty.
    void OpenQueueUI(UIID uiId, std::string_view argsName = {}, std::any arg = {});
    // Closes every screen of that id on the window stack, the top first.
    void CloseUI(UIID id);

    void OpenTip(std::string_view Title);
    void OpenOkButtonDialog(std::string title, std::string desc, std::string okButtonTitle,
                            std::function<void()> okButtonAction);
    void OpenYesNoButtonDialog(std::string title, std::string desc, std::string yesButtonTitle,
                               std::function<void()> yesButtonAction, std::string noButtonTitle,
                               std::function<void()> noButtonAction);
    void OpenQueueYesNoButtonDialog(std::string title, std::string desc, std::string yesButtonTitle,
                                    std::function<void()> yesButtonAction, std::string noButtonTitle,
                                    std::function<void()> noButtonAction);

    // The screen of that id, made from its template on first use; null (logged) when the template
    // is missing or has no screen component, and tried again next time.
    BaseUI* Get(UIID page, bool isDialog);

    // The screen protocol (BaseUI calls these as it opens, moves and closes).
    void MoveFront(BaseUI* ui);
    void MoveBehind(BaseUI* ui);
    void Remove(BaseUI* ui);
    void Close(BaseUI* ui);

    // A point of the UI canvas on the screen, and a screen point in a UI rectangle's own space.
    eng::Vec2 UIPointToScreenPoint(eng::Vec3 point) const;
    eng::Vec2 ScreenPointToUILocalPoint(const eng::RectTransform& parentRT, eng::Vec2 screenPoint) const;

    // Opened screens, the front one first; the window stack, the top last; the dialog queue, the
    // head (the dialog shown) first.
    const std::list<BaseUI*>& OpenedUIs() const { return openedUIs; }
    const std::vector<BaseUI*>& WindowStack() const { return mPreWindowStack; }
    const std::vector<OpenDialogData>& DialogQueue() const { return OpenDialogDatas; }

    void Start() override;

  private:
    static std::optional<UIArgs> MakeArgs(std::string_view argsName, const std::any& arg);
    void OpenHeadDialog();
    BaseUI* CreateScreen(UIID page);

    static inline eng::Weak<UIManager> instance;
    BaseUI* currentScreen = nullptr;
    std::vector<BaseUI*> mPreWindowStack;
    std::list<BaseUI*> openedUIs;
    std::vector<OpenDialogData> OpenDialogDatas;
    // The screens are children of this manager and live as long as it does.
    std::map<UIID, BaseUI*> opendUIMap;
};
