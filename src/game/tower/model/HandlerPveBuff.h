#pragma once

#include "game/tower/model/PveBuffConfig.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Buffs.h"

#include <vector>

namespace qf {

struct HandlerPveBuffEvent : Event<HandlerPveBuffEvent> {
    QF_EVENT(PVE_BUFF_LIST);
    QF_EVENT(PVE_BUFF_ACTIVATE);
    QF_EVENT(PVE_BUFF_LEVUP);
};

/// The daily buffs: bought with cash, they strengthen the player's side in fights against the computer for a while,
/// and can be levelled up as they run. The handler keeps the slots that the server reports and sends the purchases.
class HandlerPveBuff final : public IMsgHandler {
public:
    QF_RTTI(HandlerPveBuff, IMsgHandler);

    struct Pve_Buff_Info_Tag {
        int32_t buffType = 0;
        int32_t level = 0;
        float rate = 0; ///< A fraction.
        int32_t activeTime = 0;
        const PveBuffConfig::PveBuffTypeInfo_tag* type = nullptr;       ///< Never null in the model.
        const PveBuffConfig::PveBuffLevUpInfo_tag* levelInfo = nullptr; ///< Null when the table has no such level.
        int32_t addValue = 0;

        /// Seconds that it still runs, from the server time `now`; 0 or less once it has run out.
        int64_t getLeftTime(int64_t now) const;
        bool isRunning(int64_t now) const { return getLeftTime(now) > 0; }
        /// Rate × 100 has reached the type's highest value.
        bool isAtMaximum() const;
    };

    static HandlerPveBuff* getInstance();

    bool initialize() override;
    /// Gives up its subscriptions only, so that a later initialize may take them again; the slots stay.
    void terminate() override;
    /// Keeps the slots over a restart; they are shown again to the same player only.
    bool reset() override;

    void requestBuffList();
    void requestActivateBuff(int32_t buffType);
    void requestLevelupBuff(int32_t buffType);

    /// The slots of the last list, when they are the present player's; none for another.
    const std::vector<Pve_Buff_Info_Tag>& getTvPevBuff() const;
    bool getPveBuffIsExist() const;
    const Pve_Buff_Info_Tag* getBuffInfoByType(int32_t buffType) const;
    static int32_t getBuffAddValue(const BuffSlot& slot);
    void setBuffInfo(const BuffSlot& slot);
    /// The server list's switch for the feature.
    static bool isEnabled();

    static int64_t getLeftTime(const BuffSlot& slot, const PveBuffConfig::PveBuffTypeInfo_tag& type, int64_t now);

private:
    HandlerPveBuff() = default;

    void onMsgQueryBuffListResult(const MsgQueryBuffListResult& list);
    void onMsgActivateBuffSlotResult(const MsgActivateBuffSlotResult& answer);
    void onMsgLevelupBuffSlotResult(const MsgLevelupBuffSlotResult& answer);

    std::vector<Pve_Buff_Info_Tag>* ownModel();

    std::vector<Pve_Buff_Info_Tag> m_buffs;
    /// The player whose list the slots are.
    int64_t m_buffsOwner = 0;
};

} // namespace qf
