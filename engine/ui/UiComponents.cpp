#include "engine/ui/UiComponents.h"

#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTweens.h"

namespace eng {

void RegisterUiComponents() {
    InstallRectTransformFactory();
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
}

void InstallUi(Application& app) {
    app.AddModule(std::make_unique<EventSystem>());
    app.AddModule(std::make_unique<UiRenderer>());
}

}  // namespace eng
