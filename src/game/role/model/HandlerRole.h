#pragma once

#include "base/events/Hook.h"
#include "game/role/model/DeckFigures.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "game/role/model/RoleCollection.h"
#include "game/role/model/RoleDecks.h"
#include "game/role/model/RoleProfile.h"
#include "game/role/model/RoleRequests.h"
#include "game/role/model/RoleSelections.h"
#include "game/role/model/UniversalPieces.h"
#include "net/IMsgHandler.h"

namespace qf {

struct MsgCardGroup;
struct MsgCardParamUpdateRes;
struct MsgChargeCash;
struct MsgChgUserNameRes;
struct MsgHeroAwakeRes;
struct MsgHeroEvolutRes;
struct MsgHeroParamUpdateRes;
struct MsgInviteInfoResult;
struct MsgInviteVertifyResult;
struct MsgNormalBuyRes;
struct MsgNotifyPlayerLevelup;
struct MsgPlayerCards;
struct MsgPlayerProp;
struct MsgPlayerRunes;
struct MsgSelectUserSexRes;
struct MsgSellGemResult;
struct MsgSerOptCardGroup;
struct MsgServiceNotifyVersionInfo;
struct MsgShareNotify;

/// The signed-in player, as the server reports them. Its bases answer the queries, one topic each; the handler itself
/// feeds them with the server's messages and announces every change.
class HandlerRole final : public IMsgHandler,
                          public RoleProfile,
                          public RoleCollection,
                          public RoleDecks,
                          public DeckFigures,
                          public RoleSelections,
                          public UniversalPieces,
                          public RoleRequests,
                          private InstanceProvider {
public:
    QF_RTTI(HandlerRole, IMsgHandler);
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    enum RoleState : uint32_t {
        CardsArrived = 0x1,
        HeroesArrived = 0x2,
        DecksArrived = 0x4,
        ProfileArrived = 0x8,
        AllArrived = CardsArrived | HeroesArrived | DecksArrived | ProfileArrived,
        Announced = 0x10,
    };

    /// A talent that waits to be taken or turned down. It belongs to the hero and the slot that rolled it.
    struct TalentOffer {
        int heroId = 0;
        int slot = 0;
        int talentId = 0; ///< 0 for none.
    };

    struct Hooks {
        /// The player has spent premium currency; the consumption ranking follows it.
        Hook<void()> cashSpent{"HandlerRole.cashSpent", [] {}};
        /// The gold of the board game being played, which its purchases are checked against. The activities fill it.
        Hook<int64_t()> getBoardGold{"HandlerRole.getBoardGold", [] { return int64_t{0}; }};
        /// Whether the lobby-menu screen has its menu panel, which the invitation code is kept for. The views fill it.
        Hook<bool()> hasLobbyMenu{"HandlerRole.hasLobbyMenu", [] { return false; }};
    } hooks;

    static HandlerRole* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// Says whether anything changed.
    bool setRoleState(uint32_t bits, bool on);
    bool isInitialized() const { return (m_state & AllArrived) == AllArrived; }

    /// Raises one of the events that wait for `isInitialized`. Other handlers call it after changing the model.
    void notifyRoleEvent(const EventName<HandlerRoleEvent>& name, int value = 0, int result = 0);
    void onRoleInfoInitialized() { notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE); }
    /// For the screens that play the effect of a new deck slot.
    void onSlotUnlockEffStop() { notifyRoleEvent(HandlerRoleEvent::CARD_SLOT_UNLOCK_OFF); }

    void setVip(bool isVip);
    void onQuitLegion();

    // A lock applies at once, and is taken back if the server refuses it.
    void requestCardLock(int cardId, bool lock);
    void requestHeroLock(int heroId, bool lock);

    void requestRoleCreateName(const std::string& name);
    /// Accepts the profile's newest version of the terms, here and on the server.
    void requestTermsOfServiceUpdate();

    /// Remembers the hero and the slot, so that the talent offered is theirs alone.
    void requestHeroUpgradeTalent(int heroId, int talentSlot, bool paysCash);
    const TalentOffer& getTalentOffer() const { return m_talentOffer; }
    /// The talent on offer for this hero's slot, or 0.
    int getOfferedTalent(int heroId, int slot) const;
    void onMsgHeroEvolutConfirm(bool accept);

private:
    HandlerRole();
    /// The cards' handler and views ask the player's collection through its hooks.
    void connectCards();

    const SC_CARDINFO* findCard(int insId) const override { return getCardInfoByInsId(insId); }
    const SC_HEROINFO_EX* findHero(int insId) const override { return getHeroInfoByInsId(insId); }
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;

    void subscribeToProfile();
    void onMsgPlayerInfo(const MsgPlayerInfo& info);
    void onMsgPlayerProp(const MsgPlayerProp& change);
    void onMsgRoleLevelUp(const MsgNotifyPlayerLevelup& levelUp);
    void onMsgRoleChgUserNameRes(const MsgChgUserNameRes& answer);
    void onGenderChanged(const MsgSelectUserSexRes& answer);
    void onMsgChargeCash(const MsgChargeCash& message);
    void onMsgTermsOfServiceRes(const MsgServiceNotifyVersionInfo& message);
    void onMsgNormalBuyReturn(const MsgNormalBuyRes& answer);
    void onMsgInviteInfoResult(const MsgInviteInfoResult& info);
    void onMsgInviteVertifyResult(const MsgInviteVertifyResult& answer);
    void onMsgShareNotify(const MsgShareNotify& share);
    void onMsgShareCheck();
    void onCashUpdate(int previousCash);
    void tellHostOfPlayer() const;

    void subscribeToCards();
    void onMsgCardsInfo(const MsgPlayerCards& part);
    void onMsgUpdateCardParamResult(const MsgCardParamUpdateRes& answer);
    void onMsgGemSellRes(const MsgSellGemResult& answer);

    void subscribeToHeroes();
    void onMsgRunesInfo(const MsgPlayerRunes& part);
    void onMsgUpdateHeroParamResult(const MsgHeroParamUpdateRes& answer);
    void onMsgHeroEvolut(const MsgHeroEvolutRes& answer);
    void onMsgHeroAwakenRes(const MsgHeroAwakeRes& answer);

    void subscribeToDecks();
    void onMsgCardGroup(const MsgCardGroup& decks);
    void onMsgCardGroupEditReturn(const MsgSerOptCardGroup& answer);

    uint32_t m_state = 0;
    TalentOffer m_talentOffer;
    /// The roll that is awaited.
    TalentOffer m_talentRoll;
};

} // namespace qf
