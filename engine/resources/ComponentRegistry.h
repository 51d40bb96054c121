#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

// Component types by class name, so templates can name them ("Monster", "SpriteRenderer").
// Each module registers its types from an explicit Register...Components() function.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string typeName, Factory factory);
    template <class T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // Null when no type of that name is registered.
    static const Factory* Find(std::string_view typeName);
};

}  // namespace eng
