#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Fields;

// Methods that templates may bind to widget events by name ("OkButtonDialog.OnOkClick"), the
// way button clicks and toggle changes are wired in screen templates. A game type registers each
// bindable method once; a binding names the object (a path in the template) and "Type.Method".
template <class... Args>
class UiActionTable {
  public:
    using Call = std::function<void(Args...)>;
    using Binder = std::function<Call(GameObject&)>;

    static std::map<std::string, Binder, std::less<>>& Entries() {
        static std::map<std::string, Binder, std::less<>> entries;
        return entries;
    }
};

class UiActions {
  public:
    template <class T, class... Args>
    static void Register(std::string_view typeName, std::string_view methodName, void (T::*method)(Args...)) {
        std::string key = std::string(typeName) + "." + std::string(methodName);
        UiActionTable<Args...>::Entries()[key] =
            [method](GameObject& object) -> std::function<void(Args...)> {
            T* found = object.GetComponent<T>();
            if (!found) return {};
            Weak<T> target = found;
            return [target, method](Args... args) {
                if (T* t = target.Get()) (t->*method)(args...);
            };
        };
    }

    // The bound call for a "Type.Method" on the object, or an empty function (logged) when the type
    // is not on the object or the method was not registered. A method without arguments also
    // binds to an event that has some (they are dropped).
    template <class... Args>
    static std::function<void(Args...)> Bind(GameObject& object, std::string_view action) {
        auto& typed = UiActionTable<Args...>::Entries();
        if (auto it = typed.find(action); it != typed.end()) {
            if (auto call = it->second(object)) return call;
        }
        if constexpr (sizeof...(Args) > 0) {
            auto& plain = UiActionTable<>::Entries();
            if (auto it = plain.find(action); it != plain.end()) {
                if (auto call = it->second(object)) return [call](Args...) { call(); };
            }
        }
        ReportUnbound(object, action);
        return {};
    }

    // Reads a list of bindings, [{"target": "Path/To/Object", "method": "Type.Method"}] (target
    // "" or absent: the template's root), and appends the calls to `out` once the template's
    // references are resolved, in the listed order.
    template <class... Args>
    static void ReadBindings(const Fields& fields, std::string_view key,
                             std::vector<std::function<void(Args...)>>& out) {
        for (auto& [target, action] : ReadPairs(fields, key)) {
            DeferOnTarget(fields, target, [&out, action](GameObject& object) {
                if (auto call = Bind<Args...>(object, action)) out.push_back(std::move(call));
            });
        }
    }

  private:
    static void ReportUnbound(const GameObject& object, std::string_view action);
    static std::vector<std::pair<std::string, std::string>> ReadPairs(const Fields& fields,
                                                                      std::string_view key);
    static void DeferOnTarget(const Fields& fields, const std::string& target,
                              std::function<void(GameObject&)> step);
};

}  // namespace eng
