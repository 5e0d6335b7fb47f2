#pragma once

#include "base/events/IEventDispatcher.h"

namespace qf {

struct HandlerRoleEvent : Event<HandlerRoleEvent> {
    // These are dropped until the profile, the cards, the heroes and the decks have all arrived.

    /// Once a session, ahead of the first of the others.
    QF_EVENT(ROLE_INFO_INITIALIZED);
    /// A balance, or anything else of the profile.
    QF_EVENT(ROLE_INFO_UPDATE);
    /// With the new level.
    QF_EVENT(ROLE_LEVEL_UP);
    /// With the server's result.
    QF_EVENT(ROLE_CREATE_NAME);
    QF_EVENT(ROLE_GENDER_CHANGED);
    QF_EVENT(CARDS_INFO_UPDATE);
    /// The heroes.
    QF_EVENT(RUNE_INFO_UPDATE);
    QF_EVENT(CARD_GROUP_UPDATE);
    QF_EVENT(CARD_SEL_GROUP);
    QF_EVENT(CARG_GROUP_EDIT_SUCCESS);
    /// With the server's result.
    QF_EVENT(CARD_GROUP_EDIT_FAIL);
    /// With the new number of slots.
    QF_EVENT(CARD_SLOT_UNLOCK);
    QF_EVENT(CARD_SLOT_UNLOCK_OFF);
    /// A new talent is on offer.
    QF_EVENT(HERO_EVOLUT_CONFIRM);
    QF_EVENT(HERO_SKILL_UPDATE);
    /// Every answer to a sale, with the server's result; a refusal has been told to the player.
    QF_EVENT(HERO_SELL_UPDATE);
    /// A sale of gems went through; a refusal is only told to the player.
    QF_EVENT(GEM_SELL_UPDATE);
    /// With the proceeds as its value.
    QF_EVENT(CARD_SELL_SKILL_UPDATE);
    QF_EVENT(ARTIFACT_LEVEL_UP);

    // These are raised at any time.

    QF_EVENT(ROLE_ENERGY_UPDATE);
    QF_EVENT(ROLE_CHARGE_CASH);
    QF_EVENT(ROLE_SHARE_CHECK);
    /// A lock was stored, or refused and taken back. With the card's id.
    QF_EVENT(CARD_PARAM_UPDATED);
    /// The profile has the player's own invitation code and its texts.
    QF_EVENT(INVITE_INFO_UPDATE);
    /// An inviter's code was accepted.
    QF_EVENT(INVITE_VERIFIED);

    int value = 0;
    /// Of a sale: 0 when it went through.
    int result = 0;
};

/// The server suggests sharing an achievement.
struct HandlerShareEvent : Event<HandlerShareEvent> {
    QF_EVENT(SHARE_NOTIFY);

    int shareId = 0;
    int shareKind = 0;
    int subjectId = 0;
};

} // namespace qf
