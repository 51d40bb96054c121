/*
 * Turns a caught exception into one log line, rethrowing it inside its own try block because an
 * exception_ptr gives no access to the message until it is caught again by type.
 */
#include "engine/core/Guard.h"

#include <stdexcept>
#include <string>

#include "engine/system/Log.h"

namespace eng {

void ReportException(std::string_view what, std::string_view objectName, std::exception_ptr error) {
    std::string message = "exception in ";
    message.append(what);
    if (!objectName.empty()) message.append(" on \"").append(objectName).append("\"");
    message.append(": ");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message.append(e.what());
    } catch (...) {
        message.append("unknown exception");
    }
    Log::Error(message);
}

}  // namespace eng
