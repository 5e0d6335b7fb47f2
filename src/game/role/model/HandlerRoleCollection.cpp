// The messages about the player's cards, heroes and decks.

#include "base/Log.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/SkillCards.h"

namespace qf {
namespace {

using TalentResult = MsgHeroEvolutRes::Result;
using AwakenResult = MsgHeroAwakeRes::Result;

// Texts for a refused talent roll. A result that is not listed shows the player nothing, as
// onMsgHeroEvolut looks it up without a fallback.
constexpr ResultText<TalentResult> kTalentRefusals[] = {
    {TalentResult::NoSuchHero, "server : You don't have this hero."},
    {TalentResult::NotEnoughMoney, "server : You don't have enough money."},
    {TalentResult::NotEnoughHeroes, "server : You don't have enough LackHeros."},
};

// Unlike a talent refusal, a result missing here still reaches the player, under a general key
// that takes its number.
constexpr ResultText<AwakenResult> kAwakenRefusals[] = {
    {AwakenResult::Failed, "HERO_AWAKEN_C_FAIL"},
    {AwakenResult::NoSuchHero, "HERO_AWAKEN_C_FAIL_NO_HERO"},
    {AwakenResult::NotEnoughPieces, "HERO_AWAKEN_C_FAIL_PIECE"},
    {AwakenResult::NotConfigured, "HERO_AWAKEN_C_FAIL_CFG"},
    {AwakenResult::NotEnoughCash, "HERO_AWAKEN_C_FAIL_CASH"},
    {AwakenResult::AtMaximum, "HERO_AWAKEN_C_FAIE_MAX"},
};

} // namespace

// Cards

void HandlerRole::subscribeToCards() {
    // In these handlers the model changes before the event goes out, so a listener that reads the
    // collection at once finds the new cards.
    subscribe(&HandlerRole::onMsgCardsInfo);
    subscribe(&HandlerRole::onMsgUpdateCardParamResult);
    subscribe(&HandlerRole::onMsgGemSellRes);
    subscribe([this](const MsgRefreshCard& message) {
        m_cards.refresh(message.card);
        notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
    });
    subscribe([this](const MsgDeleteCard& message) {
        m_cards.remove(message.cardId);
        notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
    });
    subscribe([this](const MsgSellSkillCardRes& answer) {
        notifyRoleEvent(HandlerRoleEvent::CARD_SELL_SKILL_UPDATE, answer.amount);
    });
}

void HandlerRole::onMsgCardsInfo(const MsgPlayerCards& part) {
    // The list may come in several messages, each with a marker. Only when receive() returns true
    // is the arrival bit set and the change announced, so listeners are not called for a partial
    // list.
    if (m_cards.receive(part.cards, part.marker)) {
        setRoleState(CardsArrived, true);
        notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
    }
}

void HandlerRole::requestCardLock(int cardId, bool lock) {
    // setLock gives back the flags to send, or nothing, in which case no request goes out.
    if (const auto flags = m_cards.setLock(cardId, lock)) {
        MsgCardParamUpdate request;
        request.cardId = cardId;
        request.flags = *flags;
        sendMessage(request);
    }
}

void HandlerRole::onMsgUpdateCardParamResult(const MsgCardParamUpdateRes& answer) {
    // A refusal does not end the method. The result goes on to settleLock, which needs it to
    // settle the lock that was applied ahead of the answer.
    if (answer.result != PlainResult::Ok)
        logError("onMsgUpdteCardParamResult failed, result = %d", static_cast<int>(answer.result));
    m_cards.settleLock(answer.cardId, answer.flags, answer.result);
    // Sent directly, so it goes out even before all parts of the role have arrived, and after a
    // refusal too. Listeners should read the lock from the model and not take the event for
    // success.
    dispatchEvent(HandlerRoleEvent::CARD_PARAM_UPDATED, {.value = answer.cardId});
}

void HandlerRole::onMsgGemSellRes(const MsgSellGemResult& answer) {
    // The result's number becomes part of the alert, and no sale event follows a refusal.
    if (answer.result != PlainResult::Ok)
        return alert(tr("SELL_GEM_ERR_#0", answer.result));
    notifyRoleEvent(HandlerRoleEvent::GEM_SELL_UPDATE);
}

// Heroes

void HandlerRole::subscribeToHeroes() {
    subscribe(&HandlerRole::onMsgRunesInfo);
    subscribe(&HandlerRole::onMsgUpdateHeroParamResult);
    subscribe(&HandlerRole::onMsgHeroEvolut);
    subscribe(&HandlerRole::onMsgHeroAwakenRes);
    subscribe([this](const MsgRefreshRune& message) {
        // Flags and awakening level travel beside the hero in the message and are joined into one
        // record here, as in onMsgRunesInfo.
        m_heroes.refresh({message.hero, message.flags, message.awakenLevel});
        notifyRoleEvent(HandlerRoleEvent::RUNE_INFO_UPDATE);
    });
    subscribe([this](const MsgDeleteRune& message) {
        m_heroes.remove(message.heroId);
        notifyRoleEvent(HandlerRoleEvent::RUNE_INFO_UPDATE);
    });
    subscribe([this](const MsgHeroSkillStrengthRes& answer) {
        notifyRoleEvent(HandlerRoleEvent::HERO_SKILL_UPDATE, answer.eventValue);
    });
    // The answer tells nothing that the client reads: the sale shows in the heroes and the honour that came with it.
    subscribe([this](const MsgHeroSellRes&) { notifyRoleEvent(HandlerRoleEvent::HERO_SELL_UPDATE); });
}

void HandlerRole::onMsgRunesInfo(const MsgPlayerRunes& part) {
    std::vector<SC_HEROINFO_EX> heroes;
    // Heroes, flags and awakening levels are parallel lists matched by index. The flags may be
    // fewer: with three heroes and two flags, the third hero gets 0 and counts as having no flag
    // set.
    for (size_t i = 0; i < part.heroes.size(); ++i)
        heroes.push_back({part.heroes[i], i < part.flags.size() ? part.flags[i] : 0, part.awakenLevels.ItemAt(i)});
    if (m_heroes.receive(heroes, part.marker)) {
        setRoleState(HeroesArrived, true);
        notifyRoleEvent(HandlerRoleEvent::RUNE_INFO_UPDATE);
    }
}

void HandlerRole::requestHeroLock(int heroId, bool lock) {
    // As for cards, the local change comes first, and its resulting flags are what the server is
    // asked to store.
    if (const auto flags = m_heroes.setLock(heroId, lock)) {
        MsgHeroParamUpdate request;
        request.heroId = heroId;
        request.flags = *flags;
        sendMessage(request);
    }
}

void HandlerRole::onMsgUpdateHeroParamResult(const MsgHeroParamUpdateRes& answer) {
    // Read before settling, for comparison. A lock the server accepts was already shown, so
    // nothing changes and no event is sent; one it refuses goes from true back to false, and the
    // views must redraw.
    const bool wasLocked = getHeroIsLock(answer.heroId);
    m_heroes.settleLock(answer.heroId, answer.flags, answer.result);
    if (getHeroIsLock(answer.heroId) != wasLocked)
        notifyRoleEvent(HandlerRoleEvent::RUNE_INFO_UPDATE);
}

void HandlerRole::requestHeroUpgradeTalent(int heroId, int talentSlot, bool paysCash) {
    // Noted before sending, because the slot for the offer is taken from here and not from the
    // answer. A second request overwrites the first, so one roll is remembered at a time.
    m_talentRoll = {.heroId = heroId, .slot = talentSlot};
    // The base must be named: this method hides the one of the same name, and a bare call would
    // call itself without end.
    RoleRequests::requestHeroUpgradeTalent(heroId, talentSlot, paysCash);
}

int HandlerRole::getOfferedTalent(int heroId, int slot) const {
    // Hero and slot must both match, so an offer for slot 1 is not shown on slot 2 of the same
    // hero.
    const bool isTheirs = m_talentOffer.heroId == heroId && m_talentOffer.slot == slot;
    return isTheirs ? m_talentOffer.talentId : 0;
}

void HandlerRole::onMsgHeroEvolut(const MsgHeroEvolutRes& answer) {
    if (answer.result == TalentResult::Ok) {
        // After a roll for hero 12 in slot 2, an answer for hero 12 makes an offer for slot 2. An
        // answer for hero 15 does not match the roll, and its offer is filed under slot 0.
        const int slot = answer.heroId == m_talentRoll.heroId ? m_talentRoll.slot : 0;
        m_talentOffer = {.heroId = answer.heroId, .slot = slot, .talentId = answer.talentId};
        notifyRoleEvent(HandlerRoleEvent::HERO_EVOLUT_CONFIRM);
    } else if (const std::string_view key = findResultKey(kTalentRefusals, answer.result); !key.empty()) {
        alert(tr(key));
    }
}

void HandlerRole::onMsgHeroEvolutConfirm(bool accept) {
    MsgHeroEvolutConfirm request;
    request.heroId = m_talentOffer.heroId;
    // Turning the offer down is the same message with talent 0.
    request.talentId = accept ? m_talentOffer.talentId : 0;
    sendMessage(request);
    // Cleared only after the request has taken its values. From here getOfferedTalent gives 0 for
    // this slot, without waiting for the server; hero and slot stay in the record.
    m_talentOffer.talentId = 0;
}

void HandlerRole::onMsgHeroAwakenRes(const MsgHeroAwakeRes& answer) {
    if (answer.result == AwakenResult::Ok) {
        // The hero may no longer be in the collection, hence the check. The event goes out in both
        // cases, and through the cards' handler, so listeners must register there and not with
        // this one.
        if (SC_HEROINFO_EX* hero = m_heroes.edit(answer.heroId))
            hero->awakenLevel = answer.awakenLevel;
        HandlerCardsInfo::getInstance()->dispatchEvent(HandlerCardsInfoEvent::HERO_AWAKEN);
    } else {
        // The number is passed to tr for every key, though it is the fallback key that has a place
        // for it.
        const std::string_view key = findResultKey(kAwakenRefusals, answer.result, "HERO_AWAKEN_C_FAIL_CODE_#0");
        noticeText(tr(key, answer.result), {.slideIn = false});
    }
}

// Decks

void HandlerRole::subscribeToDecks() {
    subscribe(&HandlerRole::onMsgCardGroup);
    subscribe(&HandlerRole::onMsgCardGroupEditReturn);
    subscribe([this](const MsgSelCardGroup& selection) {
        // Selected before the event, so that listeners asking for the current deck get the new
        // one.
        selectDeck(selection.groupId);
        notifyRoleEvent(HandlerRoleEvent::CARD_SEL_GROUP);
    });
}

void HandlerRole::onMsgCardGroup(const MsgCardGroup& decks) {
    // The decks are stored before the bit is set. If they are the last of the four parts, the
    // notification below also announces the whole role, and its listeners may read the decks at
    // once.
    storeDecks(decks.groups);
    setRoleState(DecksArrived, true);
    notifyRoleEvent(HandlerRoleEvent::CARD_GROUP_UPDATE);
}

void HandlerRole::onMsgCardGroupEditReturn(const MsgSerOptCardGroup& answer) {
    // Three outcomes: a refusal sends its result number as the event's value, a deck that was
    // replaced sends success, and a deck that replaceDeck does not accept is only logged. In the
    // last case no event goes out, so a view waiting for either one hears nothing.
    if (answer.result != PlainResult::Ok)
        notifyRoleEvent(HandlerRoleEvent::CARD_GROUP_EDIT_FAIL, static_cast<int>(answer.result));
    else if (replaceDeck(answer.group))
        notifyRoleEvent(HandlerRoleEvent::CARG_GROUP_EDIT_SUCCESS);
    else
        logError("receive unexpected edit return, groupid is unknown");
}

} // namespace qf
