/*
 * Draws the board game's ranking from the event state that HandlerActivity holds, and keeps no
 * copy of its own. Opening the box starts listening, asks for a new list and draws at once what is
 * already held. Each MONOPOLY_UPDATE while the box is shown then redraws the rows, the player's
 * own place and the time left. The rows take their texts from one ranking entry each.
 */
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

namespace {

constexpr float kCountDownSeconds = 1.0f;
constexpr int kOnce = 1;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool PanelMonoPolyScoreRankItem::postAttachedFromXml() {
    PvPRankRowBase::postAttachedFromXml();
    m_LblPower = bind<RichLabel>("m_LblPower");
    return true;
}

void PanelMonoPolyScoreRankItem::setupUi(const TowerUserRankInfo& entry) {
    fillPlayer(entry, "MSGBOX_PVP_RANK_SCORE_ITEM_C_LEVEL_#0", "MSGBOX_PVP_RANK_SCORE_ITEM_C_SCORE_#0");
    // The entry's power field carries the floor here, so the floor's text is filled from it.
    m_LblPower->setText(trMarkup("MSGBOX_MONOPOLY_RANK_SCORE_ITEM_C_FLOOR_#0", entry.power));
}

bool MsgBoxMonoPolyRank::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMonoPolyRank::closeModal);
    m_rows.bind(*this, "m_PanelPoint/m_LstScoreRank/m_PvPScoreRankItemTemplate");
    m_PicEmpty = bind<Picture>("m_PanelPoint/m_PicEmpty");
    m_LblSelfRank = bind<RichLabel>("m_PanelSelfRank/m_LblSelfRank");
    m_LblSelfRankTag = bind<RichLabel>("m_PanelSelfRank/m_LblSelfRankTag");
    m_LblTime = bind<RichLabel>("m_LblTime");
    return true;
}

void MsgBoxMonoPolyRank::onShow() {
    UiSystem& ui = *UiSystem::getInstance();
    // A call left over from an earlier showing goes first, so that at most one is pending.
    ui.unscheduleUpdate(this, &MsgBoxMonoPolyRank::onCountDown);
    // The time is written once more a second after opening; redraws keep it up after that.
    ui.scheduleUpdate(kCountDownSeconds, this, &MsgBoxMonoPolyRank::onCountDown, kOnce);
    whileShown().listen(activity(), HandlerActivityEvent::MONOPOLY_UPDATE, [this] { updateUi(); });
    // The listener above is in place before the request, so the answer finds it; the draw below
    // fills the box meanwhile.
    activity().requestMonoPolyRankList();
    updateUi();
}

void MsgBoxMonoPolyRank::onClose() {
    // The box may close within its first second, while the call is still pending.
    UiSystem::getInstance()->unscheduleUpdate(this, &MsgBoxMonoPolyRank::onCountDown);
}

void MsgBoxMonoPolyRank::updateUi() {
    const MonoPolyEventState& event = activity().getMonoPoly();
    const int32_t own = event.monoPolyRank;
    // Rank 0 means no place: it gets the text without a number, and the number label is hidden
    // below. Rank 12 gets both.
    m_LblSelfRankTag->setText(own != 0 ? trMarkup("MSGBOX_MONOPOLY_RANK_C_SELF_#0", own)
                                       : tr("MSGBOX_MONOPOLY_RANK_C_SELF_NONE"));
    m_LblSelfRank->setInt(own);
    m_LblSelfRank->setVisible(own > 0);
    m_rows.show(event.rankList, &PanelMonoPolyScoreRankItem::setupUi);
    m_PicEmpty->setVisible(event.rankList.empty());
    onCountDown();
}

void MsgBoxMonoPolyRank::onCountDown() {
    // An end at 1000 with the server at 940 leaves 60 seconds; from 1000 on the text for no time
    // is shown. The saturating difference keeps extreme times from wrapping round to the other
    // sign.
    const int64_t left =
        saturatingSub(activity().getMonoPoly().monoPolyEndTime, HandlerHeartbeat::getInstance()->getServerTime());
    m_LblTime->setText(left > 0 ? trMarkup("MSGBOX_MONOPOLY_RANK_C_TIME_#0", TimeUtil::getTimeDurationString(left))
                                : tr("MSGBOX_MONOPOLY_RANK_C_TIME_NONE"));
}

} // namespace qf
