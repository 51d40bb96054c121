#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/foundation/ui/BaseUI.h"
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
}
