#pragma once

#include "platform/system/IHost.h"

namespace qf {

/// Answers the core's questions by calling the application's Java side; docs/hosts.md lists the methods.
class AndroidHost final : public IHost {
public:
    static AndroidHost* getInstance();

    void setExternalFileDir(std::string_view folder);
    /// Shows a fault in a dialog of the Java side; the engine's message box handler.
    static void showMessageBox(const std::string& title, const std::string& text);
    /// The player has confirmed the dialog of showInputBox.
    void onInputBoxEntered(std::string_view text);

    void sendLocalFrame(std::span<const uint8_t> frame) override;
    NetworkType getNetworkType() override;
    std::string getClipboardString() override;
    std::string getExternalFileDir() override { return m_externalFileDir; }
    void showKeyboard(bool show) override;
    void showInputBox(const InputBox& box, std::function<void(std::string_view)> onEntered) override;
    std::optional<std::string> readDeployment() override;
    std::optional<std::string> protect(std::string_view secret) override;
    std::optional<std::string> unprotect(std::string_view protectedText) override;

private:
    std::string m_externalFileDir;
    std::function<void(std::string_view)> m_onInputBoxEntered;
};

/// Hands one frame to the Java side, or drops it when that cannot be reached from this thread.
extern "C" void sendDataToJava(unsigned size, const uint8_t* data);

} // namespace qf
