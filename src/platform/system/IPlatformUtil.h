#pragma once

#include "platform/system/IMutex.h"
#include "platform/system/InputBox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qf {

/// Text entry, the clipboard and threads. Code that must wait for its thread uses std::thread instead.
class IPlatformUtil {
public:
    QF_RTTI_ROOT(IPlatformUtil);
    using INPUT_BOX_MODE = InputBox::Mode;
    using INPUT_BOX_FLAG = InputBox::Flag;

    static IPlatformUtil* getInstance();
    virtual ~IPlatformUtil() = default;

    virtual void showInputBox(const InputBox& box, std::function<void(std::string_view)> onEntered) = 0;
    virtual void showIMEKeyboard(bool show) = 0;
    virtual std::string getClipboardString() const { return {}; }

    virtual std::unique_ptr<IMutex> createMutex() = 0;
    virtual bool releaseMutex(std::unique_ptr<IMutex> mutex) = 0;
    /// Starts a thread that nobody waits for.
    virtual bool createThread(void* (*start)(void*), void* argument) = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
};

} // namespace qf
