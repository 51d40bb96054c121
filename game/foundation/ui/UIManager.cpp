/*
 * Screens are built on first request, cached by id and handed to BaseUI, which calls back here as
 * it moves and closes. Two orders are kept: openedUIs has the front screen first, while
 * mPreWindowStack collects the screens that were current before, latest last. Queued dialogs
 * follow a third path: the entry being shown stays at the head of OpenDialogDatas until its dialog
 * closes, and that close starts the next one. Opening and closing can re-enter these methods, so
 * entries are copied or looked up again around such calls.
 */
#include "game/foundation/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/OkButtonDialog.h"
#include "game/foundation/ui/TipDialog.h"
#include "game/foundation/ui/YesNoButtonDialog.h"
#include "game/foundation/util/Utils.h"

// The handle is weak, so once the manager is gone the scene is searched again. A failed search
// stores null and the next call repeats it.
UIManager* UIManager::Instance() {
    if (UIManager* registered = instance.Get()) return registered;
    UIManager* found = Utils::FindObject<UIManager>();
    instance = found;
    return found;
}

void UIManager::Start() {
    instance = this;
}

void UIManager::SetCurrentScreen(BaseUI* value) {
    if (!value) return;
    // Listeners run before the assignment, so CurrentScreen() still gives them the previous screen
    // while the event carries the new id. Setting the same screen again raises nothing.
    if (value != currentScreen) OnChangeCurrentScreen(value->ID);
    currentScreen = value;
}

// Without a name the argument is dropped. With a name and an empty value the key is still present,
// which makes ReadRecord clear the field instead of keeping it.
std::optional<UIArgs> UIManager::MakeArgs(std::string_view argsName, const std::any& arg) {
    if (argsName.empty()) return std::nullopt;
    return UIArgs{{std::string(argsName), arg}};
}

// Passing false marks the screen as no dialog, so its Close leaves the queue alone.
void UIManager::OpenUI(UIID uiScreenId, std::string_view argsName, std::any arg) {
    if (BaseUI* screen = Get(uiScreenId, false)) screen->Open(MakeArgs(argsName, arg));
}

void UIManager::OpenQueueUI(UIID uiId, std::string_view argsName, std::any arg) {
    OpenDialogDatas.push_back({uiId, std::string(argsName), std::move(arg)});
    // A size of 1 means nothing was showing before this push. With a dialog on screen its own
    // entry is still in the list, so the size is at least 2 and the new one waits.
    if (OpenDialogDatas.size() == 1) OpenHeadDialog();
    Log::Info([&] {
        return std::string("OpenQueueUI:") + ToString(uiId) + "/argsName:" + std::string(argsName) +
               "OpenDialogDatas count:" + std::to_string(OpenDialogDatas.size());
    });
}

void UIManager::OpenHeadDialog() {
    while (!OpenDialogDatas.empty()) {
        // Opening may queue further dialogs, so the head is copied before the screen sees it.
        const OpenDialogData head = OpenDialogDatas.front();
        if (BaseUI* screen = Get(head.UIId, true)) {
            screen->Open(MakeArgs(head.ArgsName, head.Arg));
            return;
        }
        // A dialog that can never show would otherwise hold every dialog queued after it.
        Log::Warning(std::string("OpenQueueUI:") + ToString(head.UIId) +
                     " cannot be made; dropped from the queue");
        OpenDialogDatas.erase(OpenDialogDatas.begin());
    }
}

void UIManager::Close(BaseUI* ui) {
    if (!ui->isDialog) return;
    Log::Info([&] { return "Close isDialog BaseUI:" + std::to_string(OpenDialogDatas.size()); });
    // The head goes before the next is opened, because OpenHeadDialog shows whatever is in front;
    // in the other order the dialog just closed would open again.
    if (!OpenDialogDatas.empty()) OpenDialogDatas.erase(OpenDialogDatas.begin());
    Log::Info(
        [&] { return "CheckOpenDialog OpenDialogDatas.Count:" + std::to_string(OpenDialogDatas.size()); });
    if (!OpenDialogDatas.empty()) OpenHeadDialog();
}

void UIManager::CloseUI(UIID id) {
    // Closing may open the next queued dialog onto the stack; only what was there is closed.
    std::vector<BaseUI*> matching;
    for (auto it = mPreWindowStack.rbegin(); it != mPreWindowStack.rend(); ++it) {
        if ((*it)->ID == id) matching.push_back(*it);
    }
    for (BaseUI* screen : matching) {
        // Looked up again because closing an earlier match may have taken this screen off the
        // stack already; it is then skipped.
        auto it = std::find(mPreWindowStack.begin(), mPreWindowStack.end(), screen);
        if (it == mPreWindowStack.end()) continue;
        mPreWindowStack.erase(it);
        screen->Close();
        Log::Info([&] { return "CloseUI ui name:" + screen->gameObject().name(); });
    }
}

void UIManager::OpenTip(std::string_view Title) {
    // The key and the exact record type must match what the dialog's Open reads, here and in the
    // openers below: under another key the record is not found, and another type reads as no
    // record.
    OpenUI(UIID::TipDialog, "TipDialogData", TipDialogData{std::string(Title)});
}

void UIManager::OpenOkButtonDialog(std::string title, std::string desc, std::string okButtonTitle,
                                   std::function<void()> okButtonAction) {
    OpenUI(UIID::OkButtonDialog, "OkButtonDialogData",
           OkButtonDialogData{std::move(title), std::move(desc), std::move(okButtonTitle),
                              std::move(okButtonAction)});
}

void UIManager::OpenYesNoButtonDialog(std::string title, std::string desc, std::string yesButtonTitle,
                                      std::function<void()> yesButtonAction, std::string noButtonTitle,
                                      std::function<void()> noButtonAction) {
    // The record is filled by position. Its texts share one type, as do its two actions, so
    // swapped arguments would still compile.
    OpenUI(UIID::YesNoButtonDialog, "YesNoButtonDialogData",
           YesNoButtonDialogData{std::move(title), std::move(desc), std::move(yesButtonTitle),
                                 std::move(yesButtonAction), std::move(noButtonTitle),
                                 std::move(noButtonAction)});
}

void UIManager::OpenQueueYesNoButtonDialog(std::string title, std::string desc, std::string yesButtonTitle,
                                           std::function<void()> yesButtonAction, std::string noButtonTitle,
                                           std::function<void()> noButtonAction) {
    OpenQueueUI(UIID::YesNoButtonDialog, "YesNoButtonDialogData",
                YesNoButtonDialogData{std::move(title), std::move(desc), std::move(yesButtonTitle),
                                      std::move(yesButtonAction), std::move(noButtonTitle),
                                      std::move(noButtonAction)});
}

BaseUI* UIManager::Get(UIID page, bool isDialog) {
    // A reference into the map, so the new screen is stored directly. Map references stay valid
    // even if other ids are inserted meanwhile. On failure the empty slot is erased, which ends
    // the reference, hence the immediate return.
    BaseUI*& cached = opendUIMap[page];
    if (!cached) cached = CreateScreen(page);
    if (!cached) {
        opendUIMap.erase(page);
        return nullptr;
    }
    cached->ID = page;
    // Written on each request, since one cached screen can be queued at one time and opened
    // directly at another; Close goes by the latest value.
    cached->isDialog = isDialog;
    return cached;
}

BaseUI* UIManager::CreateScreen(UIID page) {
    const std::string path = TemplatePath(page);
    std::shared_ptr<eng::Template> prototype = eng::Resources::Load<eng::Template>(path);
    if (!prototype) {
        Log::Error("not find path = " + path);
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*prototype, &transform());
    if (eng::RectTransform* rect = eng::AsRect(copy->transform())) {
        rect->SetLocalScale({1, 1, 1});
        rect->Stretch();
    }
    // A new copy starts inactive, so obtaining a screen through Get does not show it.
    copy->SetActive(false);
    BaseUI* screen = copy->GetComponent<BaseUI>();
    if (!screen) {
        Log::Error("UI预设中未找到BaseUI脚本！");
        // The unusable copy is destroyed so that repeated attempts do not pile up children under
        // the manager.
        eng::Destroy(copy);
    }
    return screen;
}

void UIManager::Remove(BaseUI* ui) {
    openedUIs.remove(ui);
    std::erase(mPreWindowStack, ui);
}

// Opening A, B and then C leaves openedUIs as C, B, A and the window stack as A, B, with C
// current.
void UIManager::MoveFront(BaseUI* ui) {
    Remove(ui);
    if (!openedUIs.empty()) ui->transform().SetAsLastSibling();
    openedUIs.push_front(ui);
    if (currentScreen) {
        // Erasing first keeps one entry per screen and puts it on top. This has to precede
        // SetCurrentScreen, which overwrites the outgoing screen.
        std::erase(mPreWindowStack, currentScreen);
        mPreWindowStack.push_back(currentScreen);
    }
    SetCurrentScreen(ui);
}

// Also takes the screen off the window stack, but leaves currentScreen as it is.
void UIManager::MoveBehind(BaseUI* ui) {
    Remove(ui);
    openedUIs.push_back(ui);
}

// The z of the point is ignored; without a rectangle on the manager the result is (0, 0).
eng::Vec2 UIManager::UIPointToScreenPoint(eng::Vec3 point) const {
    eng::Vec2 screen{};
    if (const eng::RectTransform* canvasRect = eng::AsRect(transform())) {
        eng::WorldToScreenPoint(*canvasRect, point.xy(), screen);
    }
    return screen;
}

eng::Vec2 UIManager::ScreenPointToUILocalPoint(const eng::RectTransform& parentRT,
                                               eng::Vec2 screenPoint) const {
    eng::Vec2 local{};
    eng::ScreenPointToLocalPointInRectangle(parentRT, screenPoint, local);
    return local;
}
