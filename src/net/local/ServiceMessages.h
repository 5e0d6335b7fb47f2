#pragma once

// Web pages, mail, support, sharing and the other outside services that the host reaches.

#include "protocol/Message.h"

namespace qf {

/// Opens a web page.
struct MsgLocShowView : Message<MsgLocShowView, 10023> {
    std::string url;
    std::string title;
    /// Set for the social, partner and legal pages.
    bool firstFlag = false;
    /// Cleared for the refund page.
    bool secondFlag = true;

    void fields(auto& io) { io(url, title, firstFlag, secondFlag); }
};

struct TitledPage {
    std::string url;
    std::string title;

    void fields(auto& io) { io(url, title); }
};

struct MsgLocNoticeView : Message<MsgLocNoticeView, 10089>, TitledPage {};
struct MsgLocActivityView : Message<MsgLocActivityView, 10092>, TitledPage {};

struct MsgLocShowActivityCloseBtn : Message<MsgLocShowActivityCloseBtn, 10140> {
    bool show = false;

    void fields(auto& io) { io(show); }
};

struct MsgSendEmail : Message<MsgSendEmail, 10038> {
    /// With "mailto:" in front.
    std::string recipient;
    std::string subject;
    std::string body;

    void fields(auto& io) { io(recipient, subject, body); }
};

/// The answer to MsgSendEmail on a device without a mail application.
struct MsgNotEmailTool : Message<MsgNotEmailTool, 10039> {};

struct MsgLocLinkLiveSupport : Message<MsgLocLinkLiveSupport, 10141> {
    /// A JSON object that describes the service and the player.
    std::string request;

    void fields(auto& io) { io(request, wire::required); }
};

struct MsgLocLinkLiveSupportRet : Message<MsgLocLinkLiveSupportRet, 10142> {
    enum class Result : int32_t { Opened = 0, NeedsNewerApplication = 1 };

    Result result = Result::Opened;

    void fields(auto& io) { io(result, wire::required); }
};

/// Opens the publisher's service page.
struct MsgLocOpenFykRes : Message<MsgLocOpenFykRes, 10303> {};

/// Opens a store page, of this game or of a promoted one.
struct MsgLocUpdateRequest : Message<MsgLocUpdateRequest, 10017> {
    std::string link;

    void fields(auto& io) { io(link); }
};

struct MsgLocCheckPackageInstalledRequest : Message<MsgLocCheckPackageInstalledRequest, 10151> {
    std::string package;

    void fields(auto& io) { io(package); }
};

struct MsgLocCheckPackageInstalledResponse : Message<MsgLocCheckPackageInstalledResponse, 10152> {
    std::string package;
    bool isInstalled = false;

    void fields(auto& io) { io(package, isInstalled); }
};

/// Sends an invitation.
struct MsgLocSendingIoRequest : Message<MsgLocSendingIoRequest, 10024> {
    bool isTest = false;
    int64_t playerId = 0;
    std::string playerName;
    /// "M", "F" or "U".
    std::string gender;
    std::string text;

    void fields(auto& io) { io(isTest, playerId, playerName, gender, text); }
};

struct MsgLocSendingIoResponse : Message<MsgLocSendingIoResponse, 10025> {
    /// Any other value is a failure too.
    enum class Result : int32_t { Sent = 0, Failed = 1 };

    Result result = Result::Failed;
    std::string text;

    void fields(auto& io) { io(result, text); }
};

struct MsgTapjoyActionComplete : Message<MsgTapjoyActionComplete, 10120> {
    std::string actionId;

    void fields(auto& io) { io(actionId); }
};

struct MsgLocPlatformShareRequest : Message<MsgLocPlatformShareRequest, 10100> {
    /// Numbered like the login platforms.
    enum class Target : int32_t { None = 0, Facebook = 1, Picture = 5, Line = 13 };

    Target platform = Target::None;
    std::array<std::string, 3> texts;
    std::string link;
    /// An address, or for Target::Picture a local file.
    std::string picture;

    void fields(auto& io) { io(platform, texts, link, picture); }
};

struct MsgLocPlatformShareResponse : Message<MsgLocPlatformShareResponse, 10101> {
    enum class Result : int32_t { Shared = 0, Failed = 1, NotKnownYet = 3 };

    Result result = Result::Shared;
    std::string text;

    void fields(auto& io) { io(result, wire::required, text); }
};

/// Puts a text on the clipboard.
struct MsgLocPlatformCopy : Message<MsgLocPlatformCopy, 10110> {
    std::string text;

    void fields(auto& io) { io(text); }
};

} // namespace qf
