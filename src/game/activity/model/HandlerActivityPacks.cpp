// The card packs: three tabs of packs for sale, kept until the server's list version moves, their purchases and the
// preview of a pack's contents.

#include "game/activity/model/CardPackRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "protocol/messages/Packs.h"

namespace qf {

bool HandlerActivity::requestCardPackInfo() {
    MsgAwardBagGetInfoReq request;
    request.listVersion = m_cardEvents.cardPacks.listVersion;
    return sendMessage(request);
}

bool HandlerActivity::requestCardPackBuy(int32_t packId) {
    MsgAwardBagBuyOneReq request;
    request.packId = packId;
    return sendMessage(request);
}

bool HandlerActivity::requestCardPackPreView(int32_t packId) {
    MsgAwardBagPreviewReq request;
    request.packId = packId;
    return sendMessage(request);
}

const std::vector<TS_CARDPACK_INFO_tag>* HandlerActivity::findCardPacks(int32_t tabKind) const {
    const auto& packs = m_cardEvents.cardPacks.packs;
    const auto found = packs.find(tabKind);
    return found == packs.end() ? nullptr : &found->second;
}

void HandlerActivity::onMsgCardPackInfoResult(const MsgAwardBagGetInfoResult& message) {
    CardPackRules::applyPackList(m_cardEvents.cardPacks, message);
    raise(HandlerActivityEvent::CARDPACK_INFO_RESULT);
}

void HandlerActivity::onMsgCardPackBuyResult(const MsgAwardBagBuyOneResult& answer) {
    // A refused purchase still carries the server's count, which the line shows. The refusal is told by its code,
    // as it stands: the box's text is not a catalogue key.
    if (answer.result != PlainResult::Ok)
        alert(formatMarkup("CARD_PACK_BUY_ERR_#0", static_cast<int32_t>(answer.result)));
    CardPackRules::applyPurchase(m_cardEvents.cardPacks, answer.group, answer.packId, answer.times);
    raise(HandlerActivityEvent::CARDPACK_BUY_RESULT);
}

void HandlerActivity::onMsgCardPackPreViewResult(const MsgAwardBagPreviewResult& message) {
    m_cardEvents.cardPacks.preview = message.items;
    raise(HandlerActivityEvent::CARDPACK_PREVIEW_RESULT);
}

} // namespace qf
