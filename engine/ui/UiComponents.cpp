/*
 * Makes the UI available to the engine in two steps: component types are registered by name, and
 * the modules that handle events and draw canvases are added to an application.
 */
#include "engine/ui/UiComponents.h"

#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VirtualGrid.h"

namespace eng {

// Each type is registered under its own class name, so renaming a string breaks lookups by the old
// one. VirtualList needs its own entry although it derives from VirtualGrid, because its
// ReadFields forces a single column.
void RegisterUiComponents() {
    InstallRectTransformFactory();
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<VirtualGrid>("VirtualGrid");
    ComponentRegistry::Register<VirtualList>("VirtualList");
    ComponentRegistry::Register<Carousel>("Carousel");
}

void InstallUi(Application& app) {
    // The application takes ownership of both modules, and event handling is added ahead of
    // drawing.
    app.AddModule(std::make_unique<EventSystem>());
    app.AddModule(std::make_unique<UiRenderer>());
}

}  // namespace eng
