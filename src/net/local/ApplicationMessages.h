#pragma once

// Ending the application, and telling the host what has happened in it.

#include "protocol/Message.h"

namespace qf {

struct MsgLocExitGame : Message<MsgLocExitGame, 10085> {};
struct MsgLocRestartGame : Message<MsgLocRestartGame, 10086> {};

/// Passes the server's login-day message on.
struct MsgLocLoginDay : Message<MsgLocLoginDay, 10026> {
    uint8_t flag = 0;
    int32_t value = 0;

    void fields(auto& io) { io(flag, value); }
};

/// Something that the host may want to report.
struct MsgLocAction : Message<MsgLocAction, 10200> {
    enum class ACTION_TYPE : uint16_t {
        LevelUp = 0, ///< `value` is the new level.
        TutorialEnded = 1,
        SecondDayReturn = 2,
        PremiumBalanceChanged = 3, ///< `value` is the difference.
        LobbyEntered = 4,          ///< `text` is the session key.
        GuildCreated = 5,
        GuildApplicationApproved = 6,
        GuildMemberDismissed = 7,
        GuildLeft = 8,
        ProfileChanged = 100, ///< `value` is the player's id and `text` the name.
        AreaFightEnded = 101,
        ShopPurchase = 102,
        CardLevelledUp = 103,
        CardExchanged = 104,
        CollectionQueried = 105,
        MazeOpened = 106,
        SecretShopPurchase = 107,
        EquipmentForged = 108,
        ArenaChallengeAnswered = 109,
        HeroAdvertisementDraw = 110,
        SkyGateFightEnded = 111,
        PlunderTargetAnswered = 112,
        CrusadeFightStarted = 113,
        GuildInfoChanged = 117,
        SignedIn = 118,
        CrashReportStored = 119,
        AccountsNeeded = 120, ///< Answered with MsgLocActionRes.
    };

    ACTION_TYPE type = ACTION_TYPE::LevelUp;
    int64_t value = 0;
    int64_t secondValue = 0;
    std::string text;

    void fields(auto& io) { io(type, value, secondValue, text); }
};

/// Says that the device's accounts are ready to be read from ISystemUtil.
struct MsgLocActionRes : Message<MsgLocActionRes, 10201> {
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(unused); }
};

} // namespace qf
