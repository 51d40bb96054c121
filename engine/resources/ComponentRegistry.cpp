/*
 * Keeps one process-wide table from type name to component factory; registering a name again
 * replaces its factory, and a lookup gives null for an unknown name, otherwise a pointer into the
 * table.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

namespace eng {

namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view typeName) {
    auto& f = Factories();
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : &it->second;
}

}  // namespace eng
