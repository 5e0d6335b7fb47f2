/*
 * Presents a won card, hero or pieces of one in a box, with a title and sound chosen by kind. A
 * setup call fills the pending reward, which is then either shown at once or copied into the
 * message box queue; both ways meet in doShow. A touch after the reveal closes the box, and
 * closing sends an event that says which showing ended. Timelines use pooled copies of the box
 * instead of the queue.
 */
#include "game/cards/view/MsgBoxCardReward.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/WndPool.h"

#include <algorithm>
#include <memory>

namespace qf {
namespace {

struct Presentation {
    TipType kind;
    std::string_view titleKey;
    std::string_view sound;
};

// doShow uses the row it finds without a check, so each kind that a setup method can set needs a
// row here.
constexpr std::array kPresentations{
    Presentation{TipType::Card, "ni huo de le xing de sui chong ka", "sound/effect/bonus_minion_card.mp3"},
    Presentation{TipType::Hero, "ni huo de le xing de ying xiong ka", "sound/effect/bonus_hero_card.mp3"},
    Presentation{TipType::CardPiece, "REWARD_CARD_PIECE", "sound/effect/bonus_card.mp3"},
    Presentation{TipType::HeroPiece, "REWARD_HERO_PIECE", "sound/effect/bonus_card.mp3"},
};

WndPool<MsgBoxCardRewardSimple>& pool() {
    constexpr size_t kCapacity = 3;
    // Held by a pointer that is not deleted, so no destructor runs at program exit; terminate
    // empties the pool instead.
    static auto* pool = new WndPool<MsgBoxCardRewardSimple>(MsgBoxCardReward::kLayout, kCapacity);
    return *pool;
}

} // namespace

bool MsgBoxCardReward::postAttachedFromXml() {
    m_stages.bind(*this);
    return true;
}

void MsgBoxCardReward::onGameReset() {
    m_stages.stopAnim();
    godRuins = {};
}

void MsgBoxCardReward::showModal(uint32_t /*flags*/, std::string title, int32_t times) {
    CARD_REWARD_PARAM_tag reward = m_pending;
    reward.title = std::move(title);
    // The box types for rewards must follow FirstReward in the same order as the values of
    // TipType.
    const auto type = static_cast<BoxType>(static_cast<int>(BoxType::FirstReward) + static_cast<int>(reward.kind));
    // Each showing takes its number now, in the order queued. The queue shows a copy of what it holds, so the
    // showings of one entry count on in a number that the copies share.
    auto next = std::make_shared<int64_t>(m_lastNotice + 1);
    // If the last number was 5 and times is 3, the showings get 6, 7 and 8 and the last number
    // becomes 8. A negative count must not move it back.
    m_lastNotice += std::max(times, 0);
    MsgboxMgr::getInstance()->pushMsgbox(
        type, *this, [this, reward, next] { return doShow(reward, MODAL_DIM_BACKGROUND, (*next)++); }, times);
}

bool MsgBoxCardReward::showModal(uint32_t flags) {
    return doShow(m_pending, flags);
}

bool MsgBoxCardReward::doShow(const CARD_REWARD_PARAM_tag& reward, uint32_t flags, int64_t notice) {
    const Presentation& presentation = *findRow(kPresentations, &Presentation::kind, reward.kind);
    const bool isGodsCard = reward.kind == TipType::Card && godRuins.isNewCard;
    const std::string_view titleKey = isGodsCard ? "PVP_GODS_GIVE_NEW_CARD" : presentation.titleKey;
    // The base class is named because this class's own showModal calls doShow, which would recurse
    // without end.
    PanelModal::showModal(flags);
    if (!isShowing())
        return false;
    m_shownNotice = notice;
    m_stages.reveal(reward.kind, reward.id, reward.count, reward.title.empty() ? tr(titleKey) : reward.title);
    SoundMgr::getInstance()->playEffect(presentation.sound);
    return true;
}

void MsgBoxCardReward::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    // Touches before the reveal has finished are ignored, so the box cannot be dismissed too
    // early.
    if (!m_stages.isRevealed())
        return;
    // The gods' gift is handed over by a touch only; the back key leaves it waiting for the next box.
    if (std::exchange(godRuins, {}).isAward)
        dispatchEvent(MsgBoxCardRewardEvent::MSG_BOX_PVP_GODS_AWARD);
    closeModal();
}

void MsgBoxCardReward::onClose() {
    m_stages.stopAnim();
    // The number is taken and zeroed before the event goes out, so a listener that shows the box
    // again keeps the new showing's number.
    dispatchEvent(MsgBoxCardRewardEvent::MSG_BOX_REWARD_CARD_CLOSE, {.notice = std::exchange(m_shownNotice, 0)});
}

void MsgBoxCardRewardSimple::terminate() {
    pool().clear();
}

std::unique_ptr<MsgBoxCardRewardSimple> MsgBoxCardRewardSimple::checkOut() {
    return pool().checkOut();
}

bool MsgBoxCardRewardSimple::checkIn(std::unique_ptr<MsgBoxCardRewardSimple> box) {
    return pool().checkIn(std::move(box));
}

void MsgBoxCardRewardATL::onStart() {
    if (!m_box)
        m_box = MsgBoxCardRewardSimple::checkOut();
    // Without a box the step ends by itself, because onInternalUpdate then returns false.
    if (!m_box)
        return;
    if (m_info.isHero && m_info.isPiece)
        m_box->setupHeroPiece(m_info.id, m_info.count);
    else if (m_info.isHero)
        m_box->setupHero(m_info.id);
    else if (m_info.isPiece)
        m_box->setupCardPiece(m_info.id, m_info.count);
    else
        m_box->setupCard(m_info.id);
    m_box->showModal();
}

// The box is closed while this step still owns it; onInternalStop then moves it back to the pool.
void MsgBoxCardRewardATL::onInternalAbort() {
    if (m_box)
        m_box->closeModal();
    onInternalStop();
}

} // namespace qf
