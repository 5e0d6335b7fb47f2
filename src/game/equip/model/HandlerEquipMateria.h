#pragma once

#include "base/events/Hook.h"
#include "game/equip/model/EquipMateria.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Materia.h"

#include <limits>

namespace qf {

struct HandlerEquipMateriaEvent : Event<HandlerEquipMateriaEvent> {
    QF_EVENT(EQUIPMATERIA_GET);
    QF_EVENT(EQUIPMATERIA_CHANGE);
    QF_EVENT(EQUIPMATERIA_FLOP_GET);
    QF_EVENT(EQUIPMATERIA_FLOP_BUY); ///< A buy won a multiplier.
    QF_EVENT(EQUIPMATERIA_FLOP_REFRESH);
    QF_EVENT(EQUIPMATERIA_UPGREADE);
    QF_EVENT(EQUIPMATERIA_UPGREADE_SELECT);
    QF_EVENT(EQUIPMATERIA_SMELT);
    /// Raised on the handler by a view whose countdown has run out: the handler then moves the queue on.
    QF_EVENT(EQUIPMATERIA_SMELT_CHANGE_STATE);
    QF_EVENT(EQUIPMATERIA_NUM_MAX); ///< `value` is the MaxState.

    int value = 0;
};

/// Where a slot of the smelting queue stands.
enum class E_MATERIALSMELT_STATE : int32_t { Free = 0, Finished = 1, Smelting = 2, Waiting = 3 };

/// How removeEquipMateriaSmeltFromList finds its slot.
enum class EQUIOP_MATER_DELECT_TYPE { ByPosition = 0, ByMateriaDefId = 1 };

/// The player's materia: the bag, the selection of the ascend box, the pool of face-down cards and the smelting queue.
class HandlerEquipMateria : public IMsgHandler {
public:
    QF_RTTI(HandlerEquipMateria, IMsgHandler);

    /// One piece of materia is capped, and so is the number of kinds in the bag.
    static constexpr int kCountCap = 10000;
    static constexpr int kBagCap = 200;
    /// Four of one quality make one of the next.
    static constexpr int kAscendCost = 4;
    /// The "stone", which the pool warns of apart.
    static constexpr int kStoneDefId = 1;
    /// A price that doubles past this holds here, out of reach of any purse.
    static constexpr int kUnaffordable = std::numeric_limits<int32_t>::max();

    /// Why the bag takes no more.
    enum class MaxState { None = 0, Stone = 1, Materia = 2, Kinds = 3 };

    struct Equip_Materia_Smelt_Info {
        E_MATERIALSMELT_STATE state = E_MATERIALSMELT_STATE::Free;
        int materiaDefId = 0;
        int64_t endTime = 0; ///< Server time, while it smelts.
    };

    struct Hooks {
        /// Whether the player has never used the pool. The settings of the lobby keep it.
        Hook<bool()> getPoolFirstState{"HandlerEquipMateria.getPoolFirstState", [] { return true; }};
        Hook<void(bool)> setPoolFirstState{"HandlerEquipMateria.setPoolFirstState"};
    } hooks;

    static HandlerEquipMateria* getInstance();
    /// Kind first, then the lower type, then the higher quality.
    static bool SortEquipMateria(const EquipMateria& a, const EquipMateria& b);

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // Requests
    bool requestEquipmentMaterialGet();
    bool requestEquipmentMaterialUpdateReq(int materiaDefId);
    bool requestEquipmentMaterialSmeltInfoReq();
    bool requestEquipmentMaterialSmeltReq(int materiaDefId);
    bool requestEquipmentMaterialSmeltCancelReq(int position);
    bool requestMsgEquipmentMaterialSmeltBuyReq();
    bool requestEquipmentMaterialSmeltClearCDReq();
    bool requestMsgEquipmentMaterialSmeltGetReq(int position);
    bool requestEquipmentMaterialRPoolGet();
    bool requestEquipmentMaterialRPoolRefresh();
    bool requestEquipmentMaterialRBuyReq(int position);

    // The bag, in its order
    const std::vector<EquipMateria>& getEquipMateriaBag() const { return m_bag; }
    const EquipMateria* getEquipMateriaByDefId(int defId) const;
    const EquipMateria* checkEquipMateria(int defId) const { return getEquipMateriaByDefId(defId); }
    int getEquipMateriaCountByDefId(int defId) const;
    /// In all qualities together.
    int getEquipMateriaCountByTypeId(int typeId) const;
    /// The count of that materia, or with `anyMax` the largest count in the bag. The stone counts only
    /// when it heads the bag, and then alone.
    int getEquipMateriaMax(int defId, bool anyMax) const;
    /// Whether the bag is full, and why; announced with EQUIPMATERIA_NUM_MAX when asked.
    MaxState getEquipMaterMaxState(bool withStone, bool announce);
    /// How many kinds have enough of their own to ascend.
    int getEquipMateriaUpgradeCount() const;
    /// The highest quality held of a type.
    const EquipMateriaConfig::EquipMateriaDef* getBestMatDef(int typeId) const;
    int getForgeGemAmount() const;
    /// Whether the bag, with what the lower qualities make, holds four of this one.
    bool canAscend(int defId) const;

    /// A count of 0 or less takes it out of the bag.
    void setEquipMateria(int defId, int count);
    /// An unknown definition is dropped.
    void addEquipMateria(int defId, int count);
    void changeEquipMateria(int defId, int count);
    bool removeEquipMateria(int defId);

    // The selection of the ascend box
    void setEquipMateriaUpdateSelect(int defId);
    int getEquipMateriaUpdateSelect() const { return m_ascendSelection; }

    // The smelting queue
    const std::vector<Equip_Materia_Smelt_Info>& getEquipMateriaSmeltList() const { return m_smelts; }
    /// Finishes the smelt whose time has come and starts the next one. True if anything changed.
    bool changeEquipMateriaSmeltListState();
    bool addEquipMateriaSmeltListInfo(int materiaDefId);
    bool removeEquipMateriaSmeltFromList(EQUIOP_MATER_DELECT_TYPE mode, int n);
    bool getIsEquipMaterialPosHave() const;
    /// -1 outside the queue.
    int getEquipMaterSmeltStateByIndex(int position) const;
    /// The one that smelts, whatever the argument; null when none does.
    const Equip_Materia_Smelt_Info* getEquipMaterSmeltByState(E_MATERIALSMELT_STATE state) const;
    int getEquipMaterSmeltFinishCount() const;
    bool getEquipMaterSmeltFinish() const;
    /// For each started ten minutes of the smelt that runs.
    int getClearCDCost() const;
    /// The next slot; kUnaffordable past the range of prices.
    int getBuySmeltPosCost() const;
    int getSmeltSlotCount() const { return m_slotCount; }

    // The pool
    /// The pool outlives a reset for the same player's return; another player finds none until the server deals one.
    const MsgEquipmentMaterialRPool& getPool() const;
    int getBuyFreeCount() const;
    int getBuyCostCount() const;
    /// Before any discount; kUnaffordable past the range of prices.
    int getPoolBuyCost() const;
    int getRefreshFreeCount() const;
    int getPoolRefreshCost() const { return getPool().refreshCost; }
    /// 2 once a card is turned; otherwise 0 on the first visit and 1 after.
    int getEquipMateriaPoolState() const;

private:
    HandlerEquipMateria();

    EquipMateria* findInBag(int defId);
    void startSmelt(Equip_Materia_Smelt_Info& slot, int64_t now) const;

    void onMsgEquipmentMaterial(const MsgEquipmentMaterial& message);
    void onMsgEquipmentMaterialChange(const MsgEquipmentMaterialChange& message);
    void onMsgRPool(const MsgEquipmentMaterialRPool& message);
    void onMsgRPoolRefresh(const MsgEquipmentMaterialRPoolRefresh& message);
    void onMsgRBuyRes(const MsgEquipmentMaterialRBuyRes& message);
    void onMsgUpdateRes(const MsgEquipmentMaterialUpdateRes& message);
    void onMsgError(const MsgEquipmentMaterialError& message);
    void onMsgSmeltInfoRes(const MsgEquipmentMaterialSmeltInfoRes& message);
    void onMsgSmeltBuyRes(const MsgEquipmentMaterialSmeltBuyRes& message);
    void onMsgSmeltCancelRes(const MsgEquipmentMaterialSmeltCancelRes& message);
    void onSmeltAnswer();
    void onSmeltChangeState(const HandlerEquipMateriaEvent& event);

    std::vector<EquipMateria> m_bag;
    int m_ascendSelection = 0;
    std::vector<Equip_Materia_Smelt_Info> m_smelts;
    int m_clearCdCost = 0; ///< For ten minutes.
    int m_slotCost = 0;    ///< Of the first slot beyond the base.
    int m_baseSlotCount = 0;
    int m_slotCount = 0;
    MsgEquipmentMaterialRPool m_pool;
    /// Whom the pool was dealt to. It outlives a reset, for the same player's return.
    int64_t m_poolOwner = 0;
};

} // namespace qf
