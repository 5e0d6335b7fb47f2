#pragma once

#include "base/events/Hook.h"
#include "game/common/model/InstanceSources.h"
#include "game/gem/model/Gem.h"
#include "game/gem/model/HandlerGemEvent.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Kinds.h"

namespace qf {

struct GemEquiption;
struct MsgDeleteGems;
struct MsgEquipGemsResult;
struct MsgGemChipExchangeResult;
struct MsgGemDrawOneResult;
struct MsgGemDrawTenResult;
struct MsgGemEquipUpdate;
struct MsgGemFetchDrawCostResult;
struct MsgGemFetchNpcOrderResult;
struct MsgGemLevelUpResult;
struct MsgLockGemRes;
struct MsgOneGemUpdate;
struct MsgQueryGemChipExchangeListResult;
struct MsgQueryMyGemEquipResult;
struct MsgQueryMyGmeBagResult;
struct MsgUnEquipGemsResult;

/// The player's gems, the slots in which they sit, the gem draw and the chip exchange.
class HandlerGem : public IMsgHandler {
public:
    QF_RTTI(HandlerGem, IMsgHandler);

    using GemBag = std::map<int, Gem>;
    /// Gem ids by slot; 0 or less is an empty one.
    using Slots = std::vector<int>;

    /// What the gems ask of the cards and heroes, which stand above them; the cards' handler fills them in.
    struct Hooks {
        /// The level of one of the player's cards; 0 for one that the player does not hold.
        Hook<int(int cardId)> cardLevel{"HandlerGem.cardLevel"};
        /// Whether the player holds a hero of a known kind.
        Hook<bool(int heroId)> holdsHero{"HandlerGem.holdsHero"};
        /// Whether the player has collected a gem of that type, as the library tells.
        Hook<bool(int typeId)> isCollected{"HandlerGem.isCollected"};
    } hooks;

    struct SC_GEMDRAW {
        int gemDefId = 0;
        int npcIndex = 0; ///< After this draw.
        int cost = 0;
    };

    struct SC_GEMCHIP_EXCHANGE {
        int exchangeId = 0;
        int exchangeParam = 0;
        int chipCost = 0;
        int gemDefId = 0;
    };

    /// The server takes the gold, or failing that the cash.
    struct UnEquipCost {
        int gold = 0;
        int cash = 0;
    };

    static HandlerGem* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // The bag

    /// Goes out once a session.
    bool requestQueryMyGemBagReq();
    const GemBag& getGemBag() const { return m_gemBag; }
    const Gem* getGem(int gemId) const { return findRow(m_gemBag, gemId); }
    bool hasNewGems() const;
    void cleanupNewGems();
    /// True when that many more would not fit, and has then told the player so.
    bool checkGemBagLimit(int count) const;
    /// The lock applies at once, and is taken back if the server refuses.
    void requestGemParam(int gemId, bool lock);
    /// Eats the materials, in their order; the first kMaxLevelUpMaterials go.
    bool requestGemLevelUp(int gemId, const std::vector<int>& materialIds);
    static constexpr size_t kMaxLevelUpMaterials = 500;

    // The slots of the player's own cards and heroes

    const Slots* getCardGems(int cardId) const { return getSlots(InstanceKind::Card, cardId); }
    const Slots* getHeroGems(int heroId) const { return getSlots(InstanceKind::Hero, heroId); }
    /// Copies of the gems in them.
    std::vector<Gem> getSetGems(InstanceKind kind, int ownerId) const;
    bool isCardHasGem(int cardId) const { return holdsGem(getCardGems(cardId)); }
    bool isHeroHasGem(int heroId) const { return holdsGem(getHeroGems(heroId)); }
    std::vector<int> getCardGemTypes(int cardId) const;
    /// Leaves out the gems without a category.
    std::vector<int> getHeroGemTypes(int heroId) const;
    /// Leaves out the gems without a category.
    std::vector<int> getCardGemCategory(int cardId) const;
    std::vector<int> getHeroGemCategory(int heroId) const;

    /// How many are open. A hero's open with the player's level.
    static int getCardGemSlotsNum(int cardId);
    static int getHeroGemSlotsNum(int heroId, int level);
    static std::vector<int> filterCanEquipCards(std::vector<int> cardIds);
    static std::vector<int> filterCanEquipHeroes(std::vector<int> heroIds, int level);

    void nofitySelectCard(const HandlerGemEvent::SelectCard& selection);
    bool requestEquipGemsReq(const HandlerGemEvent::SelectCard& selection, const std::vector<int>& gemIds,
                             const std::vector<int>& slotIndexes);
    UnEquipCost getUnEquipCost(int gemId) const;
    /// Names the cost, and takes the gem out if the player agrees and can pay.
    void showMsgBoxUnEquipGem(int gemId);
    bool requestUnEquipGemReq(int gemId);

    // The draw, for honour or for cash

    /// Goes out once a session.
    bool requestGemFetchNpcOrder();
    bool requestGemFetchDrawCost(money_type money);
    bool requestGemDrawOne(money_type money);
    bool requestGemDrawTen(money_type money);
    /// Of the last draw that succeeded.
    const std::vector<SC_GEMDRAW>& getGemDrawResult() const { return m_drawResults; }
    int getGemNpcIndex(money_type money) const { return getDrawLine(money).npcIndex; }
    int getGemDrawOneCost(money_type money) const { return getDrawLine(money).drawOneCost; }
    static constexpr int kMostDraws = 10;

    // The chip exchange

    /// Asks only while there are no offers.
    bool requestGemChipExchangeList();
    const std::vector<SC_GEMCHIP_EXCHANGE>& getChipExchangeList() const { return m_chipExchangeList; }
    bool requestGemChipExchange(int exchangeId);

private:
    /// Where the draw for one currency stands.
    struct DrawLine {
        int npcIndex = 0;
        int drawOneCost = 0;
    };

    static std::optional<size_t> convertToCostType(money_type money);
    static bool holdsGem(const Slots* slots);

    const Slots* getSlots(InstanceKind kind, int ownerId) const { return findRow(m_slots, std::pair(kind, ownerId)); }
    void setSlots(bool isCard, const GemEquiption& equiption);
    DrawLine getDrawLine(money_type money) const;
    void setDrawLine(money_type money, DrawLine line);
    /// Null for a gem that the tables do not know.
    Gem* storeGem(const PlayerGemItem& item);
    void unEquipIfAffordable(int gemId);

    void onMsgQueryMyGmeBagResult(const MsgQueryMyGmeBagResult& message);
    void onMsgOneGemUpdate(const MsgOneGemUpdate& message);
    void onMsgDeleteGems(const MsgDeleteGems& message);
    void onMsgGemLevelUpResult(const MsgGemLevelUpResult& message);
    void onMsgLockGemRes(const MsgLockGemRes& message);
    void onMsgQueryMyGemEquipResult(const MsgQueryMyGemEquipResult& message);
    void onMsgGemEquipUpdate(const MsgGemEquipUpdate& message);
    void onMsgEquipGemsResult(const MsgEquipGemsResult& message);
    void onMsgUnEquipGemsResult(const MsgUnEquipGemsResult& message);
    void onMsgGemFetchNpcOrderResult(const MsgGemFetchNpcOrderResult& message);
    void onMsgGemFetchDrawCostResult(const MsgGemFetchDrawCostResult& message);
    void onMsgGemDrawOneResult(const MsgGemDrawOneResult& message);
    void onMsgGemDrawTenResult(const MsgGemDrawTenResult& message);
    void onMsgGemChipExchangeListResult(const MsgQueryGemChipExchangeListResult& message);
    void onMsgGemChipExchangeResult(const MsgGemChipExchangeResult& message);

    GemBag m_gemBag;
    std::map<int, bool> m_locksBeforeRequest;
    std::map<std::pair<InstanceKind, int>, Slots> m_slots;
    std::vector<SC_GEMDRAW> m_drawResults;
    std::array<DrawLine, 2> m_drawLines{};
    std::vector<SC_GEMCHIP_EXCHANGE> m_chipExchangeList;
};

} // namespace qf
