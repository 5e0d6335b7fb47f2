#pragma once

// The player's profile and settings, and the progress through the tutorials.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedArray.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/PlayerProperty.h"

namespace qf {

MessageTypes playerMessages();

struct MsgPlayerInfo : Message<MsgPlayerInfo, 2000> {
    int64_t playerId = 0;
    std::string name;
    int32_t faceId = 0;
    int32_t gender = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t deckCardSlots = 0;
    int32_t deckHeroSlots = 0;
    int32_t unused1 = 0;
    int32_t currentDeckId = 0; ///< 0 stands for the first deck, 1.
    int32_t energy = 0;
    int32_t mazeDice = 0;
    int64_t gold = 0;
    int32_t cash = 0;
    int32_t scrolls = 0;
    int32_t assistantDebris = 0;
    int32_t honor = 0;
    std::array<int32_t, 3> unused2{};
    int32_t vip = 0; ///< 1 while the player is a VIP.
    int64_t vipEndTime = 0;
    int32_t chargeState = 0; ///< Below 1 until the first purchase of cash.
    int32_t unused3 = 0;
    int64_t unused4 = 0;
    int64_t energyBaseTime = 0; ///< The server time from which energy recovery is counted.
    int64_t guildId = 0;        ///< 0 outside a guild.
    int32_t guildDuty = 0;
    NameBlock<68> guildName;
    int32_t guildScore = 0;
    int32_t peakArenaCoins = 0;
    int32_t gemChips = 0;
    int32_t ore = 0;
    int32_t skillScore = 0;
    int32_t dragonCoins = 0;
    int32_t peachHouseCoins = 0;
    int32_t guildPoints = 0;

    void fields(auto& io) {
        io(playerId, name, faceId, gender, level, exp, deckCardSlots, deckHeroSlots, unused1, currentDeckId, energy,
           mazeDice, gold, cash, scrolls, assistantDebris, honor, unused2, vip, vipEndTime, chargeState, unused3,
           unused4, energyBaseTime, guildId, guildDuty, guildName, guildScore, peakArenaCoins, gemChips, ore,
           skillScore, dragonCoins, peachHouseCoins, guildPoints);
    }
};

using CONFIG_KEY_VAL = KEY_VAL;

/// Keyed lists of values, packed into a block of bytes.
struct MsgConfig {
    static constexpr size_t kMaxReceivedSize = 2'000;
    static constexpr size_t kMaxPushedSize = 1'984;

    int32_t entryCount = 0;
    std::vector<uint8_t> entries;

    /// Appends an entry, unless the block would outgrow kMaxPushedSize.
    bool PushComStruct(int32_t key, std::span<const CONFIG_KEY_VAL> values);
    /// Takes the next entry from a reader over `entries`. Changes nothing if no whole entry is left.
    static bool PopComStruct(StreamReader& reader, int32_t& key, std::vector<CONFIG_KEY_VAL>& values);

    void fields(auto& io) { io(entryCount, wire::list<int32_t>(entries, {.cap = kMaxReceivedSize})); }
};

struct MsgPlayerConfig : Message<MsgPlayerConfig, 2001>, MsgConfig {};

/// One value of the profile has changed.
struct MsgPlayerProp : Message<MsgPlayerProp, 2006> {
    PlayerProperty kind{};
    int64_t value = 0;

    void fields(auto& io) { io(kind, value); }
};

struct MsgOpenFaceId : Message<MsgOpenFaceId, 2260> {
    std::array<uint32_t, 10> masks{}; ///< Face n is open when bit n % 32 of mask n / 32 is set.

    void fields(auto& io) { io(wire::mayEnd(sizeof masks), masks); }
};

/// Both the request and its confirmation.
struct MsgSetFace : Message<MsgSetFace, 2261> {
    int32_t faceId = 0;

    void fields(auto& io) { io(faceId); }
};

struct MsgGetCourseInfo : Message<MsgGetCourseInfo, 2330> {};

struct MsgCourseInfo : Message<MsgCourseInfo, 2331> {
    std::vector<int16_t> courseIds; ///< The completed tutorials.

    void fields(auto& io) { io(courseIds); }
};

struct MsgAddCourse : Message<MsgAddCourse, 2332> {
    int16_t courseId = 0;

    void fields(auto& io) { io(courseId); }
};

struct MsgAddCourseRes : Message<MsgAddCourseRes, 2333> {
    int16_t courseId = 0;

    void fields(auto& io) { io(courseId); }
};

struct MsgChgUserName : Message<MsgChgUserName, 2340> {
    int64_t playerId = 0;
    std::string name;

    void fields(auto& io) { io(playerId, name); }
};

struct MsgChgUserNameRes : Message<MsgChgUserNameRes, 2341> {
    PlainResult result = PlainResult::Ok;
    int64_t playerId = 0;
    std::string name;

    void fields(auto& io) { io(result, wire::required, playerId, name); }
};

struct MsgSelectUserSex : Message<MsgSelectUserSex, 2350> {
    int32_t gender = 0;

    void fields(auto& io) { io(gender); }
};

struct MsgSelectUserSexRes : Message<MsgSelectUserSexRes, 2351> {
    int32_t gender = 0;

    void fields(auto& io) { io(gender); }
};

struct MsgLoginDay : Message<MsgLoginDay, 3241> {
    int32_t dayCount = 0;
    uint8_t flag = 0; ///< Passed on to the host.

    void fields(auto& io) { io(dayCount, flag, wire::pad(3)); }
};

struct MsgGetClientPushConfigReq : Message<MsgGetClientPushConfigReq, 3242> {};

/// When the device should remind the player of the game.
struct MsgGetClientPushConfigResult : Message<MsgGetClientPushConfigResult, 3243> {
    /// One block: a body too short for it leaves every value as it was.
    struct Config {
        static constexpr size_t kWireSize = 72;
        static constexpr bool kCopiedWhole = true;

        std::array<int32_t, 3> energyValues{};
        FixedArray<int32_t, 10> secretShopHours; ///< Hours of the day.
        int32_t secretShopSeconds = 0;
        std::array<int32_t, 3> towerValues{};

        void fields(auto& io) { io(energyValues, secretShopHours, secretShopSeconds, towerValues); }
    };

    Config config;
    std::vector<int32_t> guildBattleTimes;

    void fields(auto& io) { io(config, guildBattleTimes); }
};

} // namespace qf
