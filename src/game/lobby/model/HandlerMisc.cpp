/*
 * Carries messages between the game and the host application: requests leave through tellHost, and
 * the host's answers reach the handlers that initialize subscribes, which turn them into events or
 * alerts. It also keeps a list of promoted games, which openGamePush fetches over HTTP,
 * onGamePushInfo fills and the host's later answers shorten. The list and a pending share wait are
 * the state it holds between calls, and reset drops both.
 */
#include "game/lobby/model/HandlerMisc.h"

#include "base/Log.h"
#include "base/UrlBuilder.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HostActions.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/HostSession.h"
#include "gui/actions/Actions.h"
#include "loader/HttpLoaderMgr.h"
#include "net/local/AccountMessages.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Player.h"

#include <json/value.h>

#include <utility>

namespace qf {
namespace {

constexpr float kShareWaitSeconds = 3;
constexpr int32_t kSecondDay = 2;
constexpr const char* kSecondDayReported = "Day2_Retention_send";

void tellHost(const IMsg& message) {
    ISystemUtil::getInstance()->sendLocalMessage(message);
}

bool isIos() {
    return Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Ios);
}

} // namespace

HandlerMisc* HandlerMisc::getInstance() {
    static auto* const instance = new HandlerMisc;
    return instance;
}

bool HandlerMisc::initialize() {
    subscribe(&HandlerMisc::onMsgLoginDay);
    // The message type is spelled out here and for MsgLocUpdateWytSessionRet because those two
    // handlers take no parameter from which it could be deduced.
    subscribe<MsgNotEmailTool>(&HandlerMisc::onMsgNotEmailTool);
    subscribe(&HandlerMisc::onMsgShareResponse);
    subscribe(&HandlerMisc::onMsgSendingIoResponse);
    subscribe(&HandlerMisc::onMsgLinkLiveSupportRet);
    subscribe(&HandlerMisc::onMsgCheckPackageInstalledResponse);
    subscribe<MsgLocUpdateWytSessionRet>(&HandlerMisc::onUpdateWytSessionRet);
    HandlerCommon::getInstance()->hooks.openExitPage = &HandlerMisc::openWebPageExitURL;
    return true;
}

void HandlerMisc::terminate() {
    // Subscriptions go first, so that no further message can reach the handlers while the hooks
    // and the state are being cleared.
    unsubscribeAll();
    hooks = {};
    HandlerCommon::getInstance()->hooks.openExitPage = nullptr;
    reset();
}

bool HandlerMisc::reset() {
    m_promotedGames.clear();
    // The stored id becomes kNoAction in the same step, so a second reset no longer refers to the
    // old action.
    ActionMgr::getInstance()->removeActionById(std::exchange(m_shareWaitId, kNoAction));
    return true;
}

void HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE type, int64_t value, std::string_view text,
                                int64_t secondValue) {
    tellHostOfAction(type, value, text, secondValue);
}

void HandlerMisc::UpdateWytSession() {
    HostSession::UpdateWytSession();
}

void HandlerMisc::showFPS(bool show) {
    getInstance()->hooks.showFrameRate(show);
}

void HandlerMisc::payMyCard(std::string_view productId) const {
    // The hook both looks the product up and fills in the message, so a product it does not find
    // sends nothing to the host.
    if (MsgLocPayMyCard payment; hooks.findMyCardOrder(productId, payment))
        tellHost(payment);
}

void HandlerMisc::onMsgLoginDay(const MsgLoginDay& day) {
    MsgLocLoginDay report;
    report.flag = day.flag;
    report.value = day.dayCount;
    tellHost(report);

    // The login day is reported for each message, but the second-day action goes out once, because
    // the cache remembers it. With dayCount 2 and no mark, the action is sent and the mark is
    // written and flushed; a further message with dayCount 2 finds the mark and stops at the plain
    // report.
    if (day.dayCount == kSecondDay && !Cache::getBool(kSecondDayReported)) {
        requestAction(MsgLocAction::ACTION_TYPE::SecondDayReturn);
        Cache::setBool(kSecondDayReported, true);
        Cache::flush();
    }
}

void HandlerMisc::onMsgNotEmailTool() {
    ask({.message = tr("Email is not installed on your device!"), .title = tr("Notice")});
}

void HandlerMisc::onMsgShareResponse(const MsgLocPlatformShareResponse& response) {
    using enum MsgLocPlatformShareResponse::Result;
    Prompts::get().hideWaiting();
    // A newer answer replaces a wait that is still running. If NotKnownYet is followed within
    // three seconds by Failed, the delayed SHARE_PUBLISHED is cancelled and the player sees just
    // the failure.
    ActionMgr::getInstance()->removeActionById(m_shareWaitId);
    switch (response.result) {
    case Shared: dispatchEvent(HandlerMiscEvent::SHARE_PUBLISHED); break;
    case Failed: alert(tr("SOCIAL_PUBLISH_FAILED")); break;
    case NotKnownYet:
        // Without a further answer within kShareWaitSeconds, onTimer treats the share as
        // published, so listeners get the same event as for Shared.
        m_shareWaitId = act::run(act::sequence(act::delay(kShareWaitSeconds), act::call(this, &HandlerMisc::onTimer)));
        break;
    }
}

void HandlerMisc::onTimer() {
    dispatchEvent(HandlerMiscEvent::SHARE_PUBLISHED);
}

void HandlerMisc::onMsgSendingIoResponse(const MsgLocSendingIoResponse& response) {
    if (response.result != MsgLocSendingIoResponse::Result::Sent) {
        logInfo("HandlerMisc::onMsgSendingIoResponse failed = %s", response.text.c_str());
        return alert(tr("SENDING_IO_FAILED"));
    }
    invokeEvent(HandlerMiscEvent::SENDING_IO_SENT);
    alert(tr("SENDING_IO_SUCCESS"));
}

void HandlerMisc::onMsgLinkLiveSupportRet(const MsgLocLinkLiveSupportRet& response) {
    if (response.result == MsgLocLinkLiveSupportRet::Result::NeedsNewerApplication)
        alert(tr("LINK_VERSION_LOWER"));
}

void HandlerMisc::onUpdateWytSessionRet() {
    dispatchEvent(HandlerMiscEvent::UPDATE_WYTSESSION);
}

void HandlerMisc::openGamePush() {
    const Config& config = *Config::getInstance();
    const ISystemUtil& device = *ISystemUtil::getInstance();
    // Both branches pass three device identifiers, though in different orders, so "list" stays the
    // seventh argument in either case. An identifier added to one branch alone would shift it and
    // no longer match the numbering of that address's placeholders.
    const auto fill = [&](const Endpoint& page, const auto&... deviceIds) {
        return formatUrl(config.endpoints().get(page), config.getGameId(), currentAccount().ulvoId,
                         tagOf(config.getPlatform()), deviceIds..., "list");
    };
    const std::string url =
        isIos()
            ? fill(Endpoints::GAME_PUSH_URL_IOS, device.getAId(), device.getMacAddress(), device.getIMEI())
            : fill(Endpoints::GAME_PUSH_URL_ANDROID, device.getMacAddress(), device.getIMEI(), device.getAndroidId());
    HttpLoaderMgr::getInstance()->loadHttp(url, {this, &HandlerMisc::onGamePushInfo});
}

void HandlerMisc::onGamePushInfo(const HttpLoaderEvent& page) {
    m_promotedGames.clear();
    JsonFields fields;
    // A body that is not a JSON array becomes a null value, which iterates as empty. The list then
    // ends up empty without a parse error in the log, and GAME_PUSH_UPDATE is still dispatched.
    std::vector<PromotedGame> games = readPromotedGames(parseJsonArray(page.body).value_or(Json::Value()), fields);
    // One faulty member discards the whole list, including the games that were read correctly.
    if (!fields.isSound()) {
        logError("parse game push failed, %s", fields.fault().c_str());
        games.clear();
    }
    for (PromotedGame& game : games) {
        MsgLocCheckPackageInstalledRequest question;
        question.package = game.package;
        // The game is stored before the question goes out, so that an answer arriving during the
        // send already finds it to remove. The loop walks the local vector, which such a removal
        // does not touch.
        m_promotedGames.push_back(std::move(game));
        tellHost(question);
    }
    dispatchEvent(HandlerMiscEvent::GAME_PUSH_UPDATE);
}

std::vector<PromotedGame> HandlerMisc::readPromotedGames(const Json::Value& games, JsonFields& fields) {
    std::vector<PromotedGame> read;
    for (const Json::Value& game : games) {
        // A fault does not end the loop, so the returned vector means something only after the
        // caller has checked fields.isSound().
        if (!game.isObject())
            fields.fail("a game is not an object");
        // The last field becomes PromotedGame::package, the name the host is asked about: the URL
        // scheme on iOS, the application's signature field elsewhere.
        read.push_back({fields.text(game, "name"), fields.text(game, "description"), fields.text(game, "download_url"),
                        fields.text(game, isIos() ? "url_scheme" : "target_app_sign")});
    }
    return read;
}

void HandlerMisc::onMsgCheckPackageInstalledResponse(const MsgLocCheckPackageInstalledResponse& response) {
    // erase_if returns how many entries it removed, so listeners are told only when the list has
    // really changed. Entries that share a package all go at once.
    if (response.isInstalled &&
        std::erase_if(m_promotedGames, [&](const auto& game) { return game.package == response.package; }))
        dispatchEvent(HandlerMiscEvent::GAME_PUSH_UPDATE);
}

} // namespace qf
