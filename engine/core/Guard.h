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

}  // namespace eng
