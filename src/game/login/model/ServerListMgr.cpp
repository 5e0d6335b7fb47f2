#include "game/login/model/ServerListMgr.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "game/login/model/ClientVersion.h"
#include "platform/Json.h"
#include "platform/system/ISystemUtil.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qf {
namespace {

constexpr int kInService = 1;

std::optional<ServerInfo> parseAddress(std::string_view line, bool isValid) {
    const auto halves = StringUtil::splitString(line, ":");
    if (halves.size() != 2)
        return std::nullopt;
    const auto rest = StringUtil::splitString(halves[1], ",");
    const int port = StringUtil::str2int(rest[0]);
    if (port == 0 || !std::in_range<uint16_t>(port))
        return std::nullopt;
    return ServerInfo{isValid, halves[0], static_cast<uint16_t>(port), rest.size() > 1 ? rest[1] : ""};
}

} // namespace

ServerListMgr* ServerListMgr::getInstance() {
    static ServerListMgr instance;
    return &instance;
}

void ServerListMgr::reset() {
    m_loginServers.clear();
    m_gameServers.clear();
    m_loginServerAddrIndex = 0;
    m_iosReviewServer.isValid = false;
}

bool ServerListMgr::parseListFromJson(const Json::Value& entries) {
    reset();
    for (const Json::Value& entry : entries) {
        if (StringUtil::str2int(jsonText(entry, "Status")) != kInService)
            continue;
        for (const std::string& line : StringUtil::splitString(jsonText(entry, "LoginServer"), "\r\n"))
            addServerInfo(true, line, false);
        for (const std::string& line : StringUtil::splitString(jsonText(entry, "GameServer"), "\r\n"))
            addServerInfo(true, line, true);
    }

    // So that the players spread over the login servers.
    for (size_t index = 1; index < m_loginServers.size(); ++index)
        std::swap(m_loginServers[index], m_loginServers[static_cast<size_t>(std::rand()) % (index + 1)]);
    for (const ServerInfo& server : m_loginServers)
        logDebug("server list: %s", server.ip.c_str());
    return true;
}

bool ServerListMgr::addServerInfo(bool isValid, std::string_view line, bool toGameList) {
    const auto server = parseAddress(line, isValid);
    if (server)
        (toGameList ? m_gameServers : m_loginServers).push_back(*server);
    return server.has_value();
}

void ServerListMgr::setIosReviewIp(std::string_view line) {
    if (const auto server = parseAddress(line, true))
        m_iosReviewServer = *server;
}

bool ServerListMgr::isUnderReview() const {
    const std::string& version = ISystemUtil::getInstance()->getVersionName();
    return !iosReviewVersion.empty() && !version.empty() && ClientVersion(iosReviewVersion) == ClientVersion(version);
}

const ServerInfo& ServerListMgr::getCurrServerInfo() const {
    static const ServerInfo kNowhere{.ip = "0.0.0.0"};
    if (isUnderReview())
        return m_iosReviewServer;
    return m_loginServerAddrIndex < m_loginServers.size() ? m_loginServers[m_loginServerAddrIndex] : kNowhere;
}

bool ServerListMgr::nextLoginServerAddrIndex() {
    if (isUnderReview() || m_loginServerAddrIndex + 1 >= m_loginServers.size())
        return false;
    ++m_loginServerAddrIndex;
    return true;
}

std::string ServerListMgr::getGameServerDomainByIP(std::string_view ip) const {
    const auto found = std::ranges::find(m_gameServers, ip, &ServerInfo::ip);
    return found == m_gameServers.end() ? "" : found->domain;
}

} // namespace qf
