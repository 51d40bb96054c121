#pragma once

namespace eng {

class Application;

// Registers the UI's component types (and the RectTransform factory for "rect" nodes).
void RegisterUiComponents();
// Adds the pointer event system and the canvas drawing to the application; after the input
// module, whose events the event system routes.
void InstallUi(Application& app);

}  // namespace eng
