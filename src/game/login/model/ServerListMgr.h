#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// Knows which login server to try now, and whether there is another one.
class ServerListMgr {
public:
    struct SERVER_INFO_tag {
        bool isValid = false;
        std::string ip;
        uint16_t port = 0;
        /// If there is one, it is used in place of `ip`.
        std::string domain;

        const std::string& getHost() const { return domain.empty() ? ip : domain; }
    };

    static ServerListMgr* getInstance();

    bool initialize() { return true; }
    void terminate() {}
    /// The review server's address and version stay.
    void reset();

    /// Replaces both lists with the entries in service, and shuffles the login servers.
    bool parseListFromJson(const Json::Value& entries);
    /// A line is "ip:port" or "ip:port,domain". Returns false for anything else.
    bool addServerInfo(bool isValid, std::string_view line, bool toGameList);
    void setIosReviewIp(std::string_view line);

    /// Without any, an address that cannot be reached.
    const SERVER_INFO_tag& getCurrServerInfo() const;
    /// False after the last one.
    bool nextLoginServerAddrIndex();
    void resetLoginServerAddrIndex() { m_loginServerAddrIndex = 0; }
    std::string getGameServerDomainByIP(std::string_view ip) const;
    /// Offered in place of the list only to the version under review.
    const SERVER_INFO_tag& getIosReviewServer() const { return m_iosReviewServer; }

    /// A client of this version is under review, and knows the review server only.
    std::string iosReviewVersion;

private:
    bool isUnderReview() const;

    std::vector<SERVER_INFO_tag> m_loginServers;
    std::vector<SERVER_INFO_tag> m_gameServers;
    size_t m_loginServerAddrIndex = 0;
    SERVER_INFO_tag m_iosReviewServer;
};

using ServerInfo = ServerListMgr::SERVER_INFO_tag;

} // namespace qf
