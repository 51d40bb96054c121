#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiActions.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/ui/UiComponents.h"

// A stand-in screen for tests that open screens (tests/fixtures/screens holds templates made of
// it): it writes its opens and closes to a shared journal, counts how often it was filled, and
// closes from its button before running what the test asked for, the way the game's dialogs do.
class ScreenProbe : public BaseUI {
  public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    int updates = 0;
    int counted = 0;
    bool throwOnUpdate = false;
    std::function<void()> afterCloseClick;

    void Open(std::optional<UIArgs> args) override {
        Journal().push_back(std::string("Open ") + ToString(ID));
        BaseUI::Open(std::move(args));
    }
    void Close() override {
        Journal().push_back(std::string("Close ") + ToString(ID));
        BaseUI::Close();
    }
    void UpdateUI() override {
        ++updates;
        if (throwOnUpdate) throw std::runtime_error("no data to show");
    }
    void OnCountClick() { ++counted; }
    void OnCloseClick() {
        Close();
        if (afterCloseClick) afterCloseClick();
    }
};

// The game's screen components and the probe.
inline void RegisterScreenComponentsForTests() {
    RegisterUiComponents();
    eng::ComponentRegistry::Register<ScreenProbe>("ScreenProbe");
    eng::UiActions::Register("ScreenProbe", "OnCloseClick", &ScreenProbe::OnCloseClick);
    eng::UiActions::Register("ScreenProbe", "OnCountClick", &ScreenProbe::OnCountClick);
}

// The main scene's screen manager on its canvas, with the probe registered; the caller steps a
// frame before using it.
inline UIManager* MakeProbeScreenManager() {
    RegisterScreenComponentsForTests();
    ScreenProbe::Journal().clear();
    eng::GameObject* canvas = eng::GameObject::Create("UIManager", nullptr, eng::TransformKind::Rect);
    canvas->AddComponent<eng::Canvas>();
    return canvas->AddComponent<UIManager>();
}

// Looked up among the manager's children: asking the manager would mark it as no dialog.
inline ScreenProbe* FindProbe(const UIManager& ui, UIID id) {
    eng::Transform* screen = ui.transform().Find(ToString(id));
    return screen ? screen->gameObject().GetComponent<ScreenProbe>() : nullptr;
}
