#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/common/model/InstanceSources.h"
#include "game/equip/model/ForgeRates.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Formation.h"

namespace qf {

struct KEY_VAL;
struct MsgEquipment;
struct MsgEquipmentDecomposeRes;
struct MsgEquipmentDel;
struct MsgEquipmentDress;
struct MsgEquipmentDressChangeRes;
struct MsgEquipmentError;
struct MsgEquipmentForgingLevel;
struct MsgEquipmentForgingRes;
struct MsgEquipmentRefresh;
struct MsgEquipmentUpdateRes;

struct HandlerEquipEvent : Event<HandlerEquipEvent> {
    QF_EVENT(BASE_EQUIP_UPDATE);
    QF_EVENT(DRESS_EQUIP_UPDATE);
    QF_EVENT(FORGE_SUCCEED);     ///< `value` is the new item.
    QF_EVENT(COMPOSITE_SUCCEED); ///< Likewise.
    QF_EVENT(DECOMPOSE_SUCCEED); ///< `ids` are the materia definitions received.

    int64_t value = 0;
    std::vector<int> ids;
};

/// The player's equipment. One item is worn on each position, and strengthens all the player's cards and heroes.
class HandlerEquip : public IMsgHandler {
public:
    QF_RTTI(HandlerEquip, IMsgHandler);
    using Position = E_EQUIPMENT_POS_TYPE_T;

    static HandlerEquip* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    bool requestEquips();
    /// An item that is put on counts at once, and is taken off again if the server refuses.
    void requestSetEquip(Position position, int64_t equipId, bool dress);
    void unequip(int64_t equipId);
    void requestEquipOption(int64_t equipId, bool lock);
    void requestEquipDecompose(const Equip* item) const;
    /// Takes exactly four.
    void requestEquipUpgrade(const std::vector<int64_t>& equipIds);
    bool requestEquipForging(const ForgeOrder& order);

    const std::map<int64_t, Equip>& getEquips() const { return m_bag; }
    const Equip* getEquip(int64_t equipId) const { return findRow(m_bag, equipId); }
    const Equip* getDressEquip(Position position) const;
    int getForgeLevel(Position position) const;
    int getEquipCount(Position position) const;
    int getBagCapacity() const { return m_bagCapacity; }
    bool isBagFull() const { return std::ssize(m_bag) >= m_bagCapacity; }

    /// What the worn items add up to.
    EquipBonus findEquipAttrAndSkill() const;
    /// The same for a formation that the server sent.
    static EquipBonus findEquipAttrAndSkill(const EquipModifiers& modifiers, const EquipSkillIds& skillIds);

    /// Whether the player has every materia for it and, for the advanced form, a plain item of the type.
    bool canForge(const EquipType* type, bool advance) const;
    /// The spare item that would serve best as the base for forging that definition.
    const Equip* getBestEquip(const EquipDef* def) const;
    /// The spare items that can be combined with this one.
    std::vector<const Equip*> getAscendEquip(const Equip* item) const;
    static ForgeRates calEquipmentRate(const ForgeOrder& order);

private:
    using WornIds = std::map<Position, int64_t>;
    void setForgeLevels(const std::vector<KEY_VAL>& levels);
    /// Null for an item that the bag lacks.
    const Equip* markDressed(int64_t equipId, bool dressed);
    void restoreConfirmedWorn();

    void onMsgEquipment(const MsgEquipment& message);
    void onMsgEquipmentRefresh(const MsgEquipmentRefresh& message);
    void onMsgEquipmentDel(const MsgEquipmentDel& message);
    void onMsgEquipmentDress(const MsgEquipmentDress& message);
    void onMsgEquipDressChangeRes(const MsgEquipmentDressChangeRes& message);
    void onMsgEquipForgingLevel(const MsgEquipmentForgingLevel& message);
    void onMsgEquipForgingRes(const MsgEquipmentForgingRes& message);
    void onMsgEquipUpdateRes(const MsgEquipmentUpdateRes& message);
    void onMsgEquipDecomposeRes(const MsgEquipmentDecomposeRes& message);
    void onMsgEquipError(const MsgEquipmentError& message);

    std::map<int64_t, Equip> m_bag;
    std::map<Position, int> m_forgeLevels;
    WornIds m_confirmedWorn; ///< As the server last told it.
    WornIds m_worn;          ///< With what has been asked for since.
    int m_bagCapacity = 0;
};

} // namespace qf
