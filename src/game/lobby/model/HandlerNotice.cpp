#include "game/lobby/model/HandlerNotice.h"

#include "base/UrlBuilder.h"
#include "game/login/model/FeatureSwitches.h"
#include "loader/HttpLoaderMgr.h"
#include "net/local/ServiceMessages.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

#include <json/value.h>

#include <utility>

namespace qf {

HandlerNotice* HandlerNotice::getInstance() {
    static auto* const instance = new HandlerNotice;
    return instance;
}

bool HandlerNotice::reset() {
    m_isAsked = false;
    return true;
}

void HandlerNotice::requestNoticeShow() {
    if (!isFeatureOn(Feature::Notice) || std::exchange(m_isAsked, true))
        return;
    const Config& config = *Config::getInstance();
    HttpLoaderMgr::getInstance()->loadHttp(formatUrl(config.endpoints().getNoticeShowUrl(), config.getGameId()),
                                           {this, &HandlerNotice::onNoticeShow}, {.tryLimit = 1});
}

void HandlerNotice::onNoticeShow(const HttpLoaderEvent& bulletin) {
    const auto announcements = parseJsonArray(bulletin.body);
    if (!announcements || !m_isAsked)
        return;
    dispatchEvent(HandlerNoticeEvent::NOTICE_LIST_UPDATE);
    for (const Json::Value& announcement : *announcements) {
        if (jsonText(announcement, "isShow") != "1")
            continue;
        MsgLocNoticeView view;
        view.url = jsonText(announcement, "url");
        view.title = jsonText(announcement, "title");
        ISystemUtil::getInstance()->sendLocalMessage(view);
        return;
    }
}

} // namespace qf
