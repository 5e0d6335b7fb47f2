#include "game/login/model/ServerListDocument.h"

#include "base/StringUtil.h"
#include "game/login/model/ClientVersion.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/ServerListMgr.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {

std::optional<ServerListDocument> ServerListDocument::parse(std::string_view text) {
    const auto root = parseJson(text);
    if (!root)
        return std::nullopt;
    ServerListDocument document;
    document.m_update = jsonMember(*root, "Update");
    document.m_servers = jsonMember(*root, "Server");
    return document;
}

bool ServerListDocument::isClosedTo(int64_t accountId) const {
    const auto whiteList = StringUtil::splitString(jsonText(m_update, "WhiteList"), ",");
    return jsonText(m_update, "isMaintain") != "0" && std::ranges::count(whiteList, std::to_string(accountId)) == 0;
}

std::string ServerListDocument::getMaintenanceText() const {
    return jsonText(m_update, "Message");
}

ServerListDocument::Update ServerListDocument::getUpdateFor(std::string_view clientVersion) const {
    if (StringUtil::str2int(jsonText(m_update, "isUpdate")) == 0)
        return Update::None;
    if (isNewerVersion(clientVersion, jsonText(m_update, "version")))
        return Update::Forced;
    return isNewerVersion(clientVersion, jsonText(m_update, "version_prompt")) ? Update::Offered : Update::None;
}

std::string ServerListDocument::getUpdateText() const {
    return jsonText(m_update, "content");
}

std::string ServerListDocument::getUpdateUrl() const {
    return jsonText(m_update, "url");
}

void ServerListDocument::apply() const {
    ServerListMgr& servers = *ServerListMgr::getInstance();
    if (const auto version = jsonString(m_update, "unusedVersion"))
        servers.iosReviewVersion = *version;
    if (const auto address = jsonString(m_update, "unusedIp"))
        servers.setIosReviewIp(*address);
    servers.parseListFromJson(m_servers);
    FeatureSwitches::getInstance()->apply(m_update);
}

void ServerListDocument::applyTimeZone() const {
    if (const auto hours = jsonString(m_update, "timezone"))
        Config::getInstance()->setTimeZone(StringUtil::str2int(*hours));
}

} // namespace qf
