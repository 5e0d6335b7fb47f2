/*
 * Turns the player's actions on cards, heroes and decks into messages and hands them to the
 * message manager. Nothing is stored here and no answer is awaited. Requests with a list of ids go
 * through one template that cuts the list into parts and marks each part's place, while the others
 * fill a single message and send it at once.
 */
#include "game/role/model/RoleRequests.h"

#include "net/IMsgMgr.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/SkillCards.h"

namespace qf {
namespace {

// The most ids that one message carries; a longer list is split.
constexpr size_t kIdsPerMessage = 100;

void send(const IMsg& message) {
    IMsgMgr::getInstance()->sendMessage(message);
}

/// `opening` marks the first of several parts: most requests do not tell it from the middle ones.
template <class Msg>
void sendInParts(Msg request, const std::vector<int>& ids, std::vector<int32_t> Msg::* list, BatchMarker Msg::* marker,
                 BatchMarker opening = BatchMarker::Middle) {
    // The same request object is refilled for each part, so fields set by the caller, such as the
    // card id, go out with every one. 250 ids make parts of 100, 100 and 50, and an empty list
    // never enters the loop.
    for (size_t begin = 0; begin < ids.size(); begin += kIdsPerMessage) {
        const size_t end = std::min(begin + kIdsPerMessage, ids.size());
        (request.*list).assign(ids.data() + begin, ids.data() + end);
        // Last is tested first, so a list that fits in one message is marked Last even when the
        // caller gave an opening marker. 250 ids give opening, Middle, Last.
        request.*marker = end == ids.size() ? BatchMarker::Last : begin == 0 ? opening : BatchMarker::Middle;
        send(request);
    }
}

} // namespace

void RoleRequests::requestCardUpgrade(int cardId, const std::vector<int>& materialIds) {
    MsgCardLevelupReq request;
    request.cardId = cardId;
    sendInParts(request, materialIds, &MsgCardLevelupReq::materialIds, &MsgCardLevelupReq::marker);
}

void RoleRequests::requestCardSkillUpgrade(int cardId, int skillSlot, const std::vector<int>& materialIds) {
    MsgCardSkillUpReq request;
    request.cardInstanceId = cardId;
    request.skillSlot = skillSlot;
    // The one request here whose first part is told from the middle ones, when there are several.
    sendInParts(request, materialIds, &MsgCardSkillUpReq::materialIds, &MsgCardSkillUpReq::part, BatchMarker::First);
}

void RoleRequests::requestCardSell(const std::vector<int>& cardIds) {
    sendInParts(MsgSellCardReq(), cardIds, &MsgSellCardReq::cardIds, &MsgSellCardReq::marker);
}

void RoleRequests::requestCardSkillSell(const std::vector<int>& skillCardIds) {
    sendInParts(MsgSellSkillCardReq(), skillCardIds, &MsgSellSkillCardReq::skillCardIds, &MsgSellSkillCardReq::part);
}

void RoleRequests::requestHeroSell(const std::vector<int>& heroIds) {
    sendInParts(MsgHeroSell(), heroIds, &MsgHeroSell::heroIds, &MsgHeroSell::marker);
}

void RoleRequests::requestHeroSkillUpgrade(int heroId, int skillSlot) {
    MsgHeroSkillStrengthReq request;
    request.heroId = heroId;
    request.skillSlot = skillSlot;
    send(request);
}

void RoleRequests::requestHeroUpgradeTalent(int heroId, int talentSlot, bool paysCash) {
    MsgHeroEvolutReq request;
    request.heroId = heroId;
    request.talentSlot = talentSlot;
    request.payment = paysCash ? MsgHeroEvolutReq::Payment::Cash : MsgHeroEvolutReq::Payment::Honor;
    send(request);
}

void RoleRequests::requestHeroAwaken(int heroId) {
    MsgHeroAwakeReq request;
    request.heroId = heroId;
    send(request);
}

void RoleRequests::requestGroupInfo(int groupId) {
    MsgCardGroupRequest request;
    // The message holds the group id in one byte, so only ids from 0 to 255 arrive unchanged.
    request.groupId = static_cast<uint8_t>(groupId);
    send(request);
}

void RoleRequests::requestSwitchCardGroup(int groupId) {
    MsgSelCardGroup request;
    request.groupId = static_cast<uint8_t>(groupId);
    send(request);
}

void RoleRequests::requestEditCardGroup(const CARDGROUP_INFO& deck) {
    MsgSerOptCardGroupRequest request;
    // The whole deck is sent, not just what changed in it.
    request.group = deck;
    send(request);
}

void RoleRequests::requestSetGender(GENDER gender) {
    MsgSelectUserSex request;
    request.gender = static_cast<int32_t>(gender);
    send(request);
}

} // namespace qf
