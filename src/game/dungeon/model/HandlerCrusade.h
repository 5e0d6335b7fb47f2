#pragma once

#include "game/common/model/InstanceRecords.h"
#include "game/common/model/InstanceSources.h"
#include "game/shop/model/RefreshShops.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Crusade.h"

#include <map>
#include <vector>

namespace qf {

class CardData;
class HeroData;

struct HandlerCrusadeEvent : Event<HandlerCrusadeEvent> {
    QF_EVENT(CRUSADE_STORE_UPDATE);
    /// Nothing listens: the store follows CRUSADE_STORE_UPDATE.
    QF_EVENT(CRUSADE_STORE_PUCHASE_RET);
    QF_EVENT(CRUSADE_STATE_UPDATE);
    QF_EVENT(CRUSADE_ADVERSARY_RET);
    QF_EVENT(CRUSADE_CARD_LIST_RET);
    QF_EVENT(CRUSADE_QUERY_CHALLENE_RET);
    QF_EVENT(CRUSADE_STATE_RESET_RET);
    QF_EVENT(CRUSADE_OPEN_BOX_RET);

    int32_t result = -1; ///< The purchase's answer; the other events carry none.
    int32_t value = 0;
    bool flag = true;
};

/// The crusade: a chain of nodes from the first to the last, each an adversary to beat, with a treasure box behind
/// each beaten node. It is fought with copies of the player's heroes and cards whose hit points and deaths carry over
/// from fight to fight, which the deck screens and the card and hero views read as instance source 2. A dead copy
/// rises again for a price within a window of time; the whole chain can be reset; and the crusade has a store.
/// The handler keeps what the server last said of all this and sends the player's requests.
class HandlerCrusade final : public IMsgHandler, private InstanceProvider {
public:
    QF_RTTI(HandlerCrusade, IMsgHandler);

    static constexpr GameDefine::INSTANCE_SRC kSource = GameDefine::INSTANCE_SRC_CRUSADE;
    /// The opened boxes are bits of one 32-bit word: nodes above it have no box.
    static constexpr int kLastBoxNode = 31;
    static constexpr int kNoBox = -1;
    /// What getReliveCost answers for a copy that cannot be raised.
    static constexpr int kNoRelive = -1;
    static constexpr size_t kMaxStoreRows = MsgFairyLandShopInfo::kMaxSlots;

    enum class NextAction { Nothing = 0, Challenge = 1, OpenBox = 2 };

    using CrusadeStoreRow = SECRET_SHOP_SLOT_EX_tag;

    static HandlerCrusade* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Keeps the crusade as the server left it for the same player's return, but for the store's countdown, the
    /// equipment that the next card list brings again and the last fight's artifacts; another account finds none of it.
    bool reset() override;

    // Requests
    void queryCurrentState();
    void queryCardList();
    void queryCurAdversary();
    void requestOpenBox(int node);
    void requestReset();
    void requestRelive(int insId, bool isCard);
    void queryStoreList();
    void requestPurchaseWithIndex(int index);

    // The chain
    const MsgGetCursadeStateResult& getCrusadeState() const { return mine().state; }
    const MsgGetCursadeCardGoupResult& getCrusadeCardList() const { return mine().cardList; }
    /// Its name is the one to show.
    const MsgGetCursadeEnemyResult& getAdversary() const { return mine().adversary; }
    const MsgOpenCursadeBoxResult& getOpenBoxResult() const { return mine().openBoxResult; }
    const MsgStartCursadeCombatResult& getCombatResult() const { return mine().combatResult; }
    const MsgResetCursadeResult& getResetResult() const { return mine().resetResult; }

    int getCurNode() const { return getCrusadeState().currentNode; }
    /// The lowest beaten node whose box is still shut, or kNoBox.
    static int getOpenBoxNode(const MsgGetCursadeStateResult& state);
    int getOpenBoxNode() const { return getOpenBoxNode(getCrusadeState()); }
    /// Boxes come before fights; once past the last node with every box open, nothing is left.
    static NextAction getNextActionType(const MsgGetCursadeStateResult& state);
    NextAction getNextActionType() const { return getNextActionType(getCrusadeState()); }
    bool hasCompleted() const { return getNextActionType() == NextAction::Nothing; }
    bool canResetCrusade() const { return getCrusadeState().resetBlock <= 0; }
    int getMaxCombatPower() const { return getCrusadeState().maxPower; }

    // The store
    bool isStoreReceived() const { return getStore().isLoaded; }
    const RefreshShop& getStore() const { return mine().store; }
    size_t getNumStoreItems() const { return getStore().cells.size(); }
    const std::vector<CrusadeStoreRow>& getStoreItems() const { return getStore().cells; }
    int64_t getNextRefreshServerTime() const { return getStore().refreshTime; }
    /// What the next early refresh costs; 0 until the day's purchases are known.
    int getRefreshCost() const;

    // The copies
    const SC_CARDINFO* getCardInfoByInsId(int insId) const;
    const SC_HEROINFO_EX* getHeroInfoByInsId(int insId) const;
    const CursadeCard* getCursadeCardByInsId(int insId) const;
    const CursadeHero* getCrusadeHeroByInsId(int insId) const;
    /// Replaces `gems` and answers true when the copy has a gem entry; else leaves it.
    bool getCardGems(int insId, std::vector<int>& gems) const;
    bool getHeroGems(int insId, std::vector<int>& gems) const;
    void getAllCommonCard(std::vector<int>& ids) const;
    void getAllCommonHero(std::vector<int>& ids) const;
    const EquipBonus& getEquipment() const { return mine().equipment; }
    /// The artifacts of the last fight, chosen again in the next deck edit.
    const std::vector<int64_t>& getLastFightArtifacts() const { return mine().lastFightArtifacts; }
    void setLastFightArtifacts(std::vector<int64_t> artifacts) { claim().lastFightArtifacts = std::move(artifacts); }

    /// What a crusade formation's equipment adds: each of a modifier's two amounts counts with its whole part.
    static EquipBonus equipmentOf(const EquipModifiers& modifiers, const EquipSkillIds& skillIds);

    /// Fill a view of a copy that is not the player's, as the adversary's; the card answers its hit points.
    static int initCardData(CardData& card, const CursadeCard& copy, const CardSkill& skills, const EquipBonus& equip);
    static void initHeroData(HeroData& hero, const CursadeHero& copy, const EquipBonus& equip);

    /// The premium price of raising a dead copy now: a whole number of minutes left in its window, each at the
    /// configured price, rounded up from a thousandth. kNoRelive for a copy that lives or whose window has passed; an
    /// id that is none of the crusade's is priced at the whole window.
    int getReliveCost(int insId, bool isCard) const;
    /// Back to full hit points, with no death time. An id that is not a copy changes nothing.
    void relive(int insId, bool isCard);

    bool isModuleEnabled() const;
    void enableModule(bool enabled);

private:
    HandlerCrusade() = default;

    void onMsgCrusadeState(const MsgGetCursadeStateResult& state);
    void onMsgCrusadeCardList(const MsgGetCursadeCardGoupResult& list);
    void onMsgCurrentAdversary(const MsgGetCursadeEnemyResult& adversary);
    void onMsgOpenTreasureBoxResult(const MsgOpenCursadeBoxResult& answer);
    void onMsgStartCombatRet(const MsgStartCursadeCombatResult& answer);
    void onMsgResetRet(const MsgResetCursadeResult& answer);
    void onMsgCrusadeStoreUpdate(const MsgFairyLandShopInfo& store);
    void onMsgPurchaseRet(const MsgFairyLandShopBuyResult& answer);
    void onMsgCursadeReliveResult(const MsgCursadeReliveResult& answer);

    // Source 2 of the deck screens and views.
    const SC_CARDINFO* findCard(int insId) const override { return getCardInfoByInsId(insId); }
    const SC_HEROINFO_EX* findHero(int insId) const override { return getHeroInfoByInsId(insId); }
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;
    int getDeckedInstance(InstanceKind kind, int position) const override;
    std::optional<InstanceState> getState(InstanceKind kind, int insId) const override;
    int getReliveTime(InstanceKind kind) const override;
    void onRelived(InstanceKind kind, int64_t insId) override;
    std::optional<CarePrice> getRelivePrice(InstanceKind kind, int insId) const override;
    void requestRelive(InstanceKind kind, int insId) override;

    /// The index of the copy in the card list, if it is one.
    std::optional<size_t> findCardIndex(int insId) const;

    /// What the server has said of one player's crusade.
    struct Records {
        RefreshShop store;
        MsgGetCursadeStateResult state;
        MsgGetCursadeCardGoupResult cardList;
        MsgGetCursadeEnemyResult adversary;
        MsgOpenCursadeBoxResult openBoxResult;
        MsgStartCursadeCombatResult combatResult;
        MsgResetCursadeResult resetResult;
        std::vector<SC_CARDINFO> cardInfos; ///< In card-list order, one a copy.
        std::vector<SC_HEROINFO_EX> heroInfos;
        std::map<int, std::vector<int>> cardGems; ///< A repeated id keeps its first list.
        std::map<int, std::vector<int>> heroGems;
        EquipBonus equipment;
        std::vector<int64_t> lastFightArtifacts;
    };

    static int64_t currentPlayer();
    /// The records while they are the present player's; none for another account.
    const Records& mine() const;
    /// The records to write the present player's into, first emptied when they were another's.
    Records& claim();

    Records m_records;
    int64_t m_owner = 0;
};

} // namespace qf
