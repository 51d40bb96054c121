#pragma once

#include "engine/core/Component.h"
#include "engine/resources/FactoryRegistry.h"

namespace eng {

// Component types by class name, so templates can name them ("Monster", "SpriteRenderer").
// Each module registers its types from an explicit Register...Components() function.
class ComponentRegistry : public FactoryRegistry<Component> {};

}  // namespace eng
