#pragma once

#include "base/events/IEvent.h"

#include <cstdint>

namespace qf {

/// What the guild handler tells its views, of the guild and of its wars.
struct HandlerLegionEvent : Event<HandlerLegionEvent> {
    QF_EVENT(LEGION_INFO_SYNC);
    QF_EVENT(LEGION_CHANGED);
    QF_EVENT(DUTY_CHANGED);
    static constexpr Name CREATE_LEGION_RESULT{"LEGION_CREATE_RESULT"};
    QF_EVENT(SEARCH_LEGION_RESULT);
    static constexpr Name SENT_LEGION_APPLICATION{"SEND_LEGION_APPLICATION_RESULT"};
    QF_EVENT(LEGION_APPLICATION_LIST);
    QF_EVENT(APPROVE_APPLICATION_RESULT);
    QF_EVENT(LEGION_MEMBER_LIST);
    QF_EVENT(MEMBER_DETAIL_INFO);
    QF_EVENT(PROMPT_MEMBER_RESULT);
    QF_EVENT(FIRE_MEMBER_RESULT);
    QF_EVENT(QUIT_LEGION_RESULT);
    QF_EVENT(LEGION_DETAIL_INFO);
    QF_EVENT(EDIT_LEGION_RESULT);
    QF_EVENT(BOUGHT_FLAG_RESULT);
    QF_EVENT(DEMISE_CHIEF_RESULT);
    QF_EVENT(APPLY_FOR_CHIEF_RESULT);
    QF_EVENT(CANCEL_LEGION_APPLICATION);
    QF_EVENT(ANNOUCE_RECRUITMENT_RESULT);
    QF_EVENT(NEW_LEGION_APPLICATION);
    QF_EVENT(LEGION_STORE_UPDATE);
    QF_EVENT(LEGION_NEWWAR_TAB_STORE);

    // Of the transport war, which the guild screen shows.
    QF_EVENT(WAR_INFO_UPDATE);
    QF_EVENT(WAR_CLOSED);
    QF_EVENT(ENTER_WAR_RESULT);
    QF_EVENT(TRANSPORT_TREASURE_RESULT);
    QF_EVENT(BATTLE_CARD_INFO);
    QF_EVENT(ATTACK_LEGION_RESULT);
    QF_EVENT(TARGET_LEGION_DETAIL);
    QF_EVENT(SELF_TEAMS_UPDATE);
    QF_EVENT(LEGION_SHIP_LIST_INFO);
    QF_EVENT(LEGION_SHIP_BATTLE); ///< Its value is the ship.
    QF_EVENT(LEGION_SHIP_DETAIL); ///< Its value is the ship.
    static constexpr Name WAR_RANK_WORLD_LIST{"WAR_RANK_WORLD_UPDATE"};
    static constexpr Name WAR_RANK_CONTRIBUTE_LIST{"WAR_RANK_CONTRIBUTE_UPDATE"};

    // Of the stronghold war. A troop's deck, fetched to be edited or only to be viewed, is told under a name of
    // each, so that the editor opens only for the deck that was asked for it.
    QF_EVENT(LEGION_NEWWAR_MAIN);
    QF_EVENT(LEGION_NEWWAR_HOLD);
    static constexpr Name LEGION_NEWWAR_SIGNUP{"LEGION_NEWWAR_SIGNUP_APPLY"};
    QF_EVENT(LEGION_NEWWAR_COUNTDOWN);
    QF_EVENT(LEGION_NEWWAR_STAGE_CHANGED);
    QF_EVENT(LEGION_NEWWAR_MILITARY);
    QF_EVENT(LEGION_NEWWAR_CARDGROUP_UPDATE);
    QF_EVENT(LEGION_NEWWAR_CARDGROUP_EDIT);
    QF_EVENT(LEGION_NEWWAR_CARDGROUP_VIEW);
    QF_EVENT(LEGION_NEWWAR_CARDS_INFO);
    QF_EVENT(LEGION_NEWWAR_HOLD_DETAIL);
    QF_EVENT(LEGION_NEWWAR_HOLD_TEAM);
    QF_EVENT(LEGION_NEWWAR_GATHER_LIST);
    QF_EVENT(LEGION_NEWWAR_POINT_DETAIL);
    /// Named for the points log, which is told as LEGION_NEWWAR_POINT_DETAIL: nothing raises this.
    QF_EVENT(LEGION_NEWWAR_TAX);
    QF_EVENT(LEGION_NEWWAR_WAREHOUSE_UPDATE);
    QF_EVENT(LEGION_NEWWAR_REPORT);
    QF_EVENT(GET_REWARD);
    QF_EVENT(LEGION_GUILD_REWARD_CFG);
    QF_EVENT(LEGION_PERSON_REWARD_CFG);
    QF_EVENT(LEGION_GUILD_RANK_LIST);
    QF_EVENT(LEGION_PERSON_RANK_LIST);
    QF_EVENT(LEGION_PERSONR_IN_GUILD_LIST);

    int32_t result = 0;   ///< The server's code for the answered request.
    int32_t value = 1;    ///< The banner of BOUGHT_FLAG_RESULT; the transport war's match value or ship.
    int64_t targetId = 0; ///< The member or applicant concerned; in the war, the troop or the target guild.
    bool flag = false;    ///< LEGION_CHANGED: the player left of his own accord.
};

} // namespace qf
