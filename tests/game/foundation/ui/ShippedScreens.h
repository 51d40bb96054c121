#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/ui/UiComponents.h"

// The main scene's screen manager on its canvas, with the texts of the shipped table: what a test
// needs to open the shipped screen templates. The caller steps a frame before using it.
inline UIManager* MakeShippedScreenManager() {
    RegisterUiComponents();
    eng::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    eng::GameObject* canvas = eng::GameObject::Create("UIManager", nullptr, eng::TransformKind::Rect);
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    return canvas->AddComponent<UIManager>();
}
