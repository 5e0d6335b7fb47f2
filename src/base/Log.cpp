#include "base/Log.h"

#include "base/ILogUtil.h"

namespace qf {

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ILogUtil::getInstance()->write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ILogUtil::getInstance()->write(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ILogUtil::getInstance()->write(LogLevel::Error, format, arguments);
    va_end(arguments);
}

bool logFailedAssertion(const char* condition, const char* file, int line) {
    logError("%s:%d: assertion failed: %s", file, line, condition);
    return false;
}

} // namespace qf
