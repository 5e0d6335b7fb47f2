#pragma once

#include "platform/system/InputBox.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qf {

/// The numbers are the Java side's, which may report others for metered networks.
enum class NetworkType : int32_t { Unknown = 0, Wifi = 1 };

/// Everything that the core asks of the program that it runs in. A host overrides what it offers;
/// the defaults are those of a host that does not answer.
class IHost {
public:
    /// The installed host, or one that answers nothing. Never null.
    static IHost* getInstance();
    /// The host must outlive its installation, which null ends.
    static void install(IHost* host);

    virtual ~IHost() = default;

    /// Takes one framed local message. Answers come back through LocalMessageBridge.
    virtual void sendLocalFrame(std::span<const uint8_t> /*frame*/) {}

    virtual NetworkType getNetworkType() { return NetworkType::Unknown; }
    virtual std::string getClipboardString() { return {}; }
    /// A folder that other applications can read, ending in a slash.
    virtual std::string getExternalFileDir() { return {}; }

    virtual void showKeyboard(bool /*show*/) {}
    /// Calls `onEntered` on the GL thread, and only if the player confirms.
    virtual void showInputBox(const InputBox& /*box*/, std::function<void(std::string_view)> /*onEntered*/) {}

    /// The text of the deployment file: the servers, game ids and keys of this installation.
    virtual std::optional<std::string> readDeployment() { return std::nullopt; }

    /// Encrypts a secret under a key that never leaves the host. The result is printable text.
    virtual std::optional<std::string> protect(std::string_view /*secret*/) { return std::nullopt; }
    /// Fails for a text that was changed, or that this installation's `protect` did not make.
    virtual std::optional<std::string> unprotect(std::string_view /*protectedText*/) { return std::nullopt; }
};

} // namespace qf
