#pragma once

#include "base/events/Hook.h"
#include "game/cards/model/CardData.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Kinds.h"

#include <set>

namespace qf {

enum class E_ArtifactRes : int32_t;
struct MsgArtifactExchangeRes;
struct MsgArtifactLevelUpRes;
struct MsgArtifactParamUpdateRes;
struct MsgArtifactSellRes;
struct MsgDeleteArtifact;
struct MsgOptionItemLimit;
struct MsgPlayerArtifacts;
struct MsgRefreshArtifact;

struct HandlerCardsInfoEvent : Event<HandlerCardsInfoEvent> {
    QF_EVENT(CARDS_INFO_UPDATE);
    QF_EVENT(HEROS_INFO_UPDATE);
    QF_EVENT(GEMS_INFO_UPDATE);
    // Other modules raise the rest, on this handler.
    QF_EVENT(CARD_REBORN_UPDATE);
    QF_EVENT(HERO_REBORN_UPDATE);
    QF_EVENT(CARD_RECOVER_UPDATE);
    QF_EVENT(HERO_RECOVER_UPDATE);
    QF_EVENT(HERO_AWAKEN);

    int targetId = -1;
    bool isCard = true;
    int value = 0;
};

/// The libraries of cards, heroes and gems; the player's artifacts; and the room that is left in the bags.
class HandlerCardsInfo : public IMsgHandler {
public:
    QF_RTTI(HandlerCardsInfo, IMsgHandler);
    using DECK_USAGE = GameDefine::DECK_USAGE;

    static HandlerCardsInfo* getInstance();

    /// What a bag holds and how much fits in it.
    struct Bag {
        int held = 0;
        int limit = 0;
    };

    /// What the cards and their views ask of the player, whose model stands above them and fills these in when it
    /// starts.
    struct Hooks {
        /// Whether the player owns a card, or a hero, of that type now.
        Hook<bool(int typeId)> ownsCardType{"HandlerCardsInfo.ownsCardType"};
        Hook<bool(int typeId)> ownsHeroType{"HandlerCardsInfo.ownsHeroType"};
        Hook<void(int cardId, bool lock)> lockCard{"HandlerCardsInfo.lockCard"};
        Hook<void(int heroId, bool lock)> lockHero{"HandlerCardsInfo.lockHero"};
        Hook<void(int heroId)> awakenHero{"HandlerCardsInfo.awakenHero"};
        Hook<Bag()> getCardBag{"HandlerCardsInfo.getCardBag"};
        Hook<Bag()> getHeroBag{"HandlerCardsInfo.getHeroBag"};
        Hook<int()> getArtifactLimit{"HandlerCardsInfo.getArtifactLimit"};
        /// The player's events that the artifacts raise: the list changed, one rose a level.
        Hook<void()> announceArtifacts{"HandlerCardsInfo.announceArtifacts"};
        Hook<void()> announceArtifactLevelUp{"HandlerCardsInfo.announceArtifactLevelUp"};
        /// Artifacts sold from the sell screen have left the list.
        Hook<void()> announceArtifactSale{"HandlerCardsInfo.announceArtifactSale"};
    } hooks;

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // The libraries. A type is collected, or only known, or neither.

    /// Unless forced, only while nothing is known of the card library.
    void requestCardsInfo(bool force);
    void requestHerosInfo();
    void requestGemsInfo();
    /// An artifact counts once the player has held it on this device.
    bool findCardByTypeId(int typeId, DECK_USAGE usage = DECK_USAGE::Card) const;
    /// Every artifact is known.
    bool findKnowedCardByTypeId(int typeId, DECK_USAGE usage = DECK_USAGE::Card) const;
    bool findHeroByTypeId(int typeId) const { return holds(m_heroes.collected, typeId); }
    bool findKnowedHeroByTypeId(int typeId) const { return holds(m_heroes.known, typeId); }
    bool findGemByTypeId(int typeId) const { return holds(m_gems.collected, typeId); }
    bool findKnowedGemByTypeId(int typeId) const { return holds(m_gems.known, typeId); }

    // Artifacts. No mode keeps copies of them, so these answer for every source.

    const CardData* getArtifactByInstId(int64_t insId) const {
        return findRow(m_artifacts, &CardData::m_llInsId, insId);
    }
    bool isArtifactLocked(int64_t insId) const;

    /// The card-piece screen's two artifact tabs: on after a reset, until the server list turns one off.
    bool isArtifactExchangeTabShown() const;
    bool isArtifactDecomposeTabShown() const;
    int getArtifactNum() const { return static_cast<int>(m_artifacts.size()); }
    /// In the order of their arrival.
    std::vector<int64_t> getAllArtifact() const;
    /// The newest first.
    std::vector<int64_t> getEnableUpgradeArtifact() const;

    /// The flags apply at once, and the answer has the last word.
    void requestArtifactParam(int64_t insId, int flags);
    void requestArtifactSell(const std::vector<int64_t>& insIds, int sellKind);
    void requestArtifactUpgrade(int64_t insId, int pieceDefId, bool option);
    void requestArtifactExchange(int defId);

    // Bags. Each is true when that many more would not fit, and has then told the player so.

    bool checkMaxCardNum(int count) const;
    bool checkMaxHeroNum(int count) const;
    bool checkMaxGemNum(int count) const;
    bool checkMaxArtifactNum(int count) const;
    bool checkMaxNum(ERewardItemType kind, int count) const;
    /// Shows a text as the library's warnings show: in the notice box, standing in place.
    static void showAlert(std::string text);

private:
    using TypeIds = std::set<uint16_t>;

    struct Library {
        TypeIds collected;
        TypeIds known;
    };

    static bool holds(const TypeIds& ids, int typeId) { return ids.contains(static_cast<uint16_t>(typeId)); }
    /// Shows a refusal, and says whether the result was one.
    static bool notify(E_ArtifactRes result);

    void onMsgCardReachLimit(const MsgOptionItemLimit& message);
    void onMsgArtifactRefreshRes(const MsgRefreshArtifact& message);
    void onMsgArtifactDeleteRes(const MsgDeleteArtifact& message);
    void onMsgArtifactListRes(const MsgPlayerArtifacts& message);
    void onMsgArtifactParamRes(const MsgArtifactParamUpdateRes& message);
    void onMsgArtifactSellRes(const MsgArtifactSellRes& message);
    void onMsgArtifactUpgradeRes(const MsgArtifactLevelUpRes& message);
    void onMsgArtifactExchangeRes(const MsgArtifactExchangeRes& message);

    CardData* findArtifact(int64_t insId) { return const_cast<CardData*>(getArtifactByInstId(insId)); }
    /// The first with that id.
    bool removeArtifact(int64_t insId);
    /// Brings the artifact types ever held up to date, here and on the device.
    void refreshArtifactInfo();

    Library m_cards;
    Library m_heroes;
    Library m_gems;
    TypeIds m_heldArtifactTypes;
    std::vector<CardData> m_artifacts;
    /// Whether an artifact list or refresh has come since the last reset; until then a sale's answer changes nothing.
    bool m_hasArtifactList = false;
};

} // namespace qf
