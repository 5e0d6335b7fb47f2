/*
 * Hands out the message types for cards, decks and libraries as one list, and adds decks to a deck
 * list message.
 */
#include "protocol/messages/Cards.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes cardsMessages() {
    return kMessageTypes<MsgPlayerCards, MsgCardGroup, MsgSerOptCardGroup, MsgSelCardGroup, MsgCardGroupRequest,
                         MsgSerOptCardGroupRequest, MsgRefreshCard, MsgDeleteCard, MsgCardParamUpdate,
                         MsgCardParamUpdateRes, MsgCardLevelupReq, MsgCardLevelupResult, MsgSellCardReq,
                         MsgSellCardResult, MsgQueryCardLibraryReq, MsgQueryCardLibraryResult, MsgQueryHeroLibraryReq,
                         MsgQueryHeroLibraryResult, MsgQueryCollectionReq, MsgQueryCollectionResult,
                         MsgExchangeCollectionReq, MsgExchangeCollectionResult>;
}

bool MsgCardGroup::AddCardGroupInfo(const CARDGROUP_INFO& group) {
    // The size is tested first, so a full map is left alone. try_emplace keeps the stored deck
    // when the id is taken: with ids 0 to 9 present, both 10 and a second 3 give false.
    return groups.size() < kMaxGroups && groups.try_emplace(group.groupId, group).second;
}

} // namespace qf
