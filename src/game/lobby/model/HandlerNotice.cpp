/*
 * Fetches the publisher's bulletin at most once between resets and hands one of its announcements
 * to the host for display. requestNoticeShow starts the load, and onNoticeShow parses the body and
 * lets shownAnnouncement choose. m_isAsked links the two: it blocks a second request and marks an
 * answer as still wanted.
 */
#include "game/lobby/model/HandlerNotice.h"

#include "base/Log.h"
#include "base/UrlBuilder.h"
#include "game/login/model/FeatureSwitches.h"
#include "loader/HttpLoaderMgr.h"
#include "net/local/ServiceMessages.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

#include <json/value.h>

#include <optional>
#include <utility>

namespace qf {
namespace {

/// An announcement's "isShow" when the bulletin is to be shown.
constexpr int32_t kShown = 1;

} // namespace

HandlerNotice* HandlerNotice::getInstance() {
    static auto* const instance = new HandlerNotice;
    return instance;
}

bool HandlerNotice::reset() {
    m_isAsked = false;
    return true;
}

void HandlerNotice::requestNoticeShow() {
    // The switch is tested first, so a request made while announcements are off leaves m_isAsked
    // false and a later one can still fetch.
    if (!isFeatureOn(Feature::Notice) || std::exchange(m_isAsked, true))
        return;
    const Config& config = *Config::getInstance();
    HttpLoaderMgr::getInstance()->loadHttp(formatUrl(config.endpoints().getNoticeShowUrl(), config.getGameId()),
                                           {this, &HandlerNotice::onNoticeShow});
}

void HandlerNotice::onNoticeShow(const HttpLoaderEvent& bulletin) {
    const auto announcements = parseJsonArray(bulletin.body);
    // A reset during the load clears m_isAsked, and the late answer is then dropped.
    if (!announcements || !m_isAsked)
        return;
    dispatchEvent(HandlerNoticeEvent::NOTICE_LIST_UPDATE);
    JsonFields fields;
    const std::optional<MsgLocNoticeView> shown = shownAnnouncement(*announcements, fields);
    if (!fields.isSound())
        return logError("parse notice show failed, %s", fields.fault().c_str());
    if (shown)
        ISystemUtil::getInstance()->sendLocalMessage(*shown);
}

std::optional<MsgLocNoticeView> HandlerNotice::shownAnnouncement(const Json::Value& announcements, JsonFields& fields) {
    std::optional<MsgLocNoticeView> shown;
    // Reading goes on after a match, so a bad member in a later announcement still spoils the
    // bulletin. With isShow values 0, 1, 1 the second announcement is returned.
    for (const Json::Value& announcement : announcements) {
        MsgLocNoticeView view;
        const bool isShown = fields.decimal<int32_t>(announcement, "isShow") == kShown;
        view.url = fields.text(announcement, "url");
        view.title = fields.text(announcement, "title");
        if (isShown && !shown)
            shown = std::move(view);
    }
    return shown;
}

} // namespace qf
