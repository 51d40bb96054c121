/*
 * Tells the component registry about the sprite renderer and camera types, each under its class
 * name.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace eng {

void RegisterRenderComponents() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace eng
