#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Types derived from Base by class name, so that data files can name them. Each registry
// (components, state behaviours) is one instantiation with its own table.
template <class Base>
class FactoryRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static void Register(std::string typeName, Factory factory) {
        Factories()[std::move(typeName)] = std::move(factory);
    }
    template <class T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // Null when no type of that name is registered.
    static const Factory* Find(std::string_view typeName) {
        auto& factories = Factories();
        auto it = factories.find(typeName);
        return it == factories.end() ? nullptr : &it->second;
    }

  private:
    static std::map<std::string, Factory, std::less<>>& Factories() {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

}  // namespace eng
