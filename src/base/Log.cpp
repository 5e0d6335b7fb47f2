/*
 * Passes printf-style messages to the log at three levels, and turns a failed assertion into an
 * error line and, once a box has been set, a call to that box.
 */
#include "base/Log.h"

#include "base/ILogUtil.h"
#include "base/StringBuilder.h"

#include <atomic>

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

namespace {

std::atomic<AssertionBox> assertionBox = nullptr;

} // namespace

void setAssertionBox(AssertionBox box) {
    assertionBox = box;
}

bool failAssertion(const char* file, const char* function, int line) {
    const std::string text = StringBuilder::strformat("%s function:%s line:%d", file, function, line);
    logError("%s", text.c_str());
    // The pointer is loaded once into a local, so that the one tested is the one called even if
    // another thread sets a new box in between.
    if (const AssertionBox box = assertionBox)
        box(text);
    return false;
}

} // namespace qf
