#pragma once

namespace eng {

// Registers SpriteRenderer and Camera with the component registry.
void RegisterRenderComponents();

}  // namespace eng
