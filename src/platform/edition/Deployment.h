#pragma once

#include "platform/edition/Edition.h"
#include "platform/edition/HostRole.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// A text that may differ by language or by platform.
struct VariantText {
    std::map<std::string, std::string, std::less<>> byTag;
    std::string fallback;

    const std::string& get(std::string_view tag) const;
};

/// Everything that ties an installation to its servers: the contents of the deployment file (docs/deployment.md).
struct Deployment {
    struct Game {
        Edition edition; ///< The environment plays no part. An unknown channel is the installation's.
        std::string id;
        std::string signingKey; ///< Empty when the game uses the general keys.
    };

    /// Hosts that the HTTP loader replaces on its tries. An empty host name matches nothing.
    struct Failover {
        std::string accountHost;
        std::vector<std::string> accountAlternates; ///< One for each try, and never empty when there is a host.
        std::string paymentHubHost;
        std::string paymentHubAlternate;
    };

    /// What an entry of the server chooser starts from.
    struct TestServer {
        static constexpr uint16_t kDefaultPort = 5999;
        std::string ip;
        uint16_t port = kDefaultPort;
        std::string domain;
    };

    /// On failure, `error` says what is wrong and where. The file lists the games of the installation's channel.
    static std::optional<Deployment> parse(std::string_view json, std::string& error, CHANNELS installedChannel);

    /// "name" or "name:port". Empty when the file has neither that role nor a default host.
    const std::string& host(HostRole role) const;
    /// An entry of "values", for the language or platform of that tag. Empty when there is none.
    std::string value(std::string_view name, std::string_view tag = {}) const;

    std::string caFile; ///< Empty for the system's certificates.
    std::map<HostRole, std::string> hosts;
    std::string defaultHost;
    Failover failover;
    std::vector<Game> games;
    std::string loginKey;
    std::string bindKey;
    VariantText secretKeys;
    VariantText paymentKeys;
    TestServer testServer;
    std::map<std::string, VariantText, std::less<>> values;
};

} // namespace qf
