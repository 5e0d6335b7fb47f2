#pragma once

// The mine event: each entrance is a path of cells at which the player picks ore.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/SecretShopSlot.h"

#include <map>

namespace qf {

MessageTypes mineMessages();

namespace MINE {

struct MineInfo {
    static constexpr size_t kWireSize = 22;

    std::array<int32_t, 2> unused{};
    int32_t costType = 0; ///< 0 energy, 1 cash.
    int16_t cost = 0;
    int32_t cellIndex = 0; ///< Its place on the path.
    int32_t previewId = 0;

    void fields(auto& io) { io(unused, costType, cost, cellIndex, previewId); }
};

using Cells = std::map<int32_t, MineInfo>;                         ///< By cell index.
using RewardPreviews = std::map<int32_t, std::vector<RewardItem>>; ///< By preview id.

inline constexpr auto kCellsForm = [](auto& io, auto& cells) {
    io(wire::updates(cells, wire::keyedBy(&MineInfo::cellIndex)));
};

/// A body cut short inside the paths still names every entrance: a path cut short keeps the cells it holds whole,
/// and the paths after it are empty, so that later news of their cells is taken.
inline constexpr wire::ListRule kEntrancesRule{.cap = wire::kShortListCap};

/// The reward-preview map. An entry that the body cuts short is kept with the rewards it holds whole; a reward it
/// lacks is left out rather than shown as a row of zeros.
struct PreviewsField {
    RewardPreviews& previews;

    void fields(auto& io) {
        if constexpr (std::remove_cvref_t<decltype(io)>::isReading()) {
            uint32_t count = 0;
            io(count);
            for (uint32_t entry = 0; entry < count && !io.hasEnded(); ++entry) {
                int32_t previewId = 0;
                io(previewId);
                if (io.hasEnded())
                    break;
                std::vector<RewardItem> rewards;
                io(rewards);
                previews.insert_or_assign(previewId, std::move(rewards));
            }
        } else {
            io(wire::updates(previews));
        }
    }
};

inline PreviewsField previewsField(RewardPreviews& previews) {
    return {previews};
}

} // namespace MINE

struct MsgMineInfo : Message<MsgMineInfo, 4650> {};

struct MsgMineInfoR : Message<MsgMineInfoR, 4651> {
    int32_t unused1 = 2;
    int32_t unused2 = 0;
    std::vector<int32_t> positions; ///< The player's cell, by entrance.

    void fields(auto& io) { io(unused1, unused2, positions); }
};

struct MsgMine : Message<MsgMine, 4652> {
    int32_t entranceType = -1;

    void fields(auto& io) { io(entranceType); }
};

struct MsgMineR : Message<MsgMineR, 4653> {
    enum class Result : int32_t { Ok = 0, AlsoOk, Failed };

    Result result = Result::Failed;
    int32_t entranceType = -1;
    int32_t position = 0;
    std::vector<RewardItem> rewards;
    int32_t rewardStore = 0; ///< What selling the rewards would bring.

    void fields(auto& io) { io(result, entranceType, position, rewards, rewardStore); }
};

/// Sells the rewards of the last pick.
struct MsgMineRecover : Message<MsgMineRecover, 4654> {};

struct MsgMineRecoverR : Message<MsgMineRecoverR, 4655> {
    PlainResult result = PlainResult::Failed;
    int32_t rewardStore = 0;

    void fields(auto& io) { io(result, rewardStore); }
};

struct MsgMineTradeInfo : Message<MsgMineTradeInfo, 4656> {};

struct MsgMineTradeInfoR : Message<MsgMineTradeInfoR, 4657> {
    int32_t unused = 1;
    std::vector<SecretShopSlot> items;

    void fields(auto& io) { io(unused, items); }
};

struct MsgMineTrade : Message<MsgMineTrade, 4658> {
    int32_t storeIndex = -1;

    void fields(auto& io) { io(storeIndex); }
};

struct MsgMineTradeR : Message<MsgMineTradeR, 4659> {
    enum class Result : int32_t { Ok = 0, Failed, NotEnoughScore = 4 };

    Result result = Result::Failed;

    void fields(auto& io) { io(result); }
};

struct MsgMineSync : Message<MsgMineSync, 4662> {
    int32_t configVersion = -1; ///< The one that the client holds.

    void fields(auto& io) { io(configVersion); }
};

struct MsgMineSyncR : Message<MsgMineSyncR, 4663> {
    enum class Result : int32_t { Ok = 0, Failed, Unchanged = 3 };

    Result result = Result::Failed;
    int32_t configVersion = -1;
    std::vector<MINE::Cells> entranceCells;
    MINE::RewardPreviews rewardPreviews;
    int64_t doubleEndTime = 0;
    std::vector<int32_t> entrancePreviewIds;
    std::vector<std::string> entrancePreviewTexts; ///< More rewards, as kind_id_count|kind_id_count.

    void fields(auto& io) {
        io(result, configVersion, wire::list(entranceCells, MINE::kEntrancesRule, MINE::kCellsForm),
           MINE::previewsField(rewardPreviews));
        io(doubleEndTime, entrancePreviewIds, wire::list(entrancePreviewTexts, {}, wire::boundedText));
    }
};

/// An entrance has gained cells.
struct MsgMineEventPasv : Message<MsgMineEventPasv, 4664> {
    int32_t entranceType = 3;
    MINE::Cells cells;
    MINE::RewardPreviews rewardPreviews;

    void fields(auto& io) {
        io(entranceType);
        MINE::kCellsForm(io, cells);
        io(MINE::previewsField(rewardPreviews));
    }
};

struct MsgMineBonus : Message<MsgMineBonus, 4665> {
    int32_t unused = -1;

    void fields(auto& io) { io(unused); }
};

/// The period of double score.
struct MsgMineBonusR : Message<MsgMineBonusR, 4666> {
    int32_t unused = 1;
    int64_t bonusStartTime = 0;
    int64_t bonusEndTime = 0;

    void fields(auto& io) { io(unused, bonusStartTime, bonusEndTime); }
};

} // namespace qf
