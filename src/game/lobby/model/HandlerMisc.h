#pragma once

#include "base/events/Hook.h"
#include "game/lobby/model/OutsidePages.h"
#include "net/IMsgHandler.h"
#include "net/local/ApplicationMessages.h"

#include <json/forwards.h>

#include <functional>

namespace qf {

class JsonFields;
struct HttpLoaderEvent;
struct MsgLocCheckPackageInstalledResponse;
struct MsgLocLinkLiveSupportRet;
struct MsgLocPayMyCard;
struct MsgLocPlatformShareResponse;
struct MsgLocSendingIoResponse;
struct MsgLoginDay;

struct HandlerMiscEvent : Event<HandlerMiscEvent> {
    /// The host has taken the account's session.
    QF_EVENT(UPDATE_WYTSESSION);
    /// The host has sent the invitation of `openSendingIo`.
    QF_EVENT(SENDING_IO_SENT);
    /// The host says that the player has shared something.
    QF_EVENT(SHARE_PUBLISHED);
    QF_EVENT(GAME_PUSH_UPDATE);
};

/// Another game of the publisher's.
struct PromotedGame {
    std::string name;
    std::string description;
    std::string downloadLink;
    /// What the host knows it by.
    std::string package;
};

/// The bridge to the host's outside services. Their switches are the server list's: see FeatureSwitches.
class HandlerMisc final : public IMsgHandler, public OutsidePages {
public:
    QF_RTTI(HandlerMisc, IMsgHandler);

    struct Hooks {
        /// Fills in the prepaid-card payment of a product; false for one that the store does not list.
        Hook<bool(std::string_view productId, MsgLocPayMyCard&)> findMyCardOrder{"HandlerMisc.findMyCardOrder"};
        /// Shows or hides the frame rate in a corner of the screen.
        Hook<void(bool show)> showFrameRate{"HandlerMisc.showFrameRate"};
    } hooks;

    static HandlerMisc* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// Tells the host of something that it may want to report.
    static void requestAction(MsgLocAction::ACTION_TYPE type, int64_t value = 0, std::string_view text = {},
                              int64_t secondValue = 0);
    static void UpdateWytSession();
    static void showFPS(bool show);
    void payMyCard(std::string_view productId) const;

    /// Asks which games are promoted.
    void openGamePush();
    /// Without those that the host has found installed.
    const std::vector<PromotedGame>& getPromotedGames() const { return m_promotedGames; }
    /// The games of the list that the publisher's page gives. A member of the wrong type is left in `fields`, and
    /// spoils the list.
    static std::vector<PromotedGame> readPromotedGames(const Json::Value& games, JsonFields& fields);

private:
    HandlerMisc() = default;

    void onMsgLoginDay(const MsgLoginDay& day);
    void onMsgNotEmailTool();
    void onMsgShareResponse(const MsgLocPlatformShareResponse& response);
    void onMsgSendingIoResponse(const MsgLocSendingIoResponse& response);
    void onMsgLinkLiveSupportRet(const MsgLocLinkLiveSupportRet& response);
    void onMsgCheckPackageInstalledResponse(const MsgLocCheckPackageInstalledResponse& response);
    void onUpdateWytSessionRet();
    void onGamePushInfo(const HttpLoaderEvent& page);
    void onTimer();

    std::vector<PromotedGame> m_promotedGames;
    /// Runs while a share's outcome is not known.
    uint32_t m_shareWaitId = 0;
};

} // namespace qf
