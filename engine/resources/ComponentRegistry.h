#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/resources/FactoryRegistry.h"

namespace eng {

// Component types by class name, so templates can name them ("Monster", "SpriteRenderer").
// Each module registers its types from an explicit Register...Components() function.
class ComponentRegistry : public FactoryRegistry<Component> {
  public:
    using FactoryRegistry<Component>::Register;
    // Made through MakeComponent, so a type made by name joins only the passes of its own hooks.
    template <class T>
    static void Register(std::string typeName) {
        FactoryRegistry<Component>::Register(std::move(typeName),
                                             [] { return std::unique_ptr<Component>(MakeComponent<T>()); });
    }
};

}  // namespace eng
