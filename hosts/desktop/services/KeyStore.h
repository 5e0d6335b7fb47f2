#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// Protects secrets with AES-256-GCM under a key file that only the user can read.
class KeyStore {
public:
    /// The file is made when the first secret is protected.
    explicit KeyStore(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

    /// The base64 text of a nonce, the encrypted secret and its tag.
    std::optional<std::string> protect(std::string_view secret) const;
    std::optional<std::string> unprotect(std::string_view protectedText) const;

private:
    std::string m_keyFile;
};

} // namespace qf
