#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace eng {

// Logs an exception that escaped game code, with what was being called and on which object.
void ReportException(std::string_view what, std::string_view objectName, std::exception_ptr error);

// The boundary at every call from the engine into game code: an exception is logged and the
// frame goes on. Returns false when the call threw.
template <class F>
bool Guarded(std::string_view what, std::string_view objectName, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        ReportException(what, objectName, std::current_exception());
        return false;
    }
}

// The same boundary for the engine's calls into a component on its hot paths (each frame's hooks,
// each contact): the component's name is looked up only when something threw, so the call reads
// nothing of the component but what the callee reads.
template <class C, class F>
void GuardedHook(std::string_view hook, const C& component, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (...) {
        ReportException(hook, component.name(), std::current_exception());
    }
}

}  // namespace eng
