/*
 * Fills the box that shows what the ladder pays for a rank. Opening it asks the handler for the
 * player's own rank and draws at once from the rank already held; the handler's update event later
 * runs the same drawing method. That method compares the rank with the one last drawn and stops
 * when they match, so repeated answers cost nothing. The tier rows take their texts from static
 * functions that read a single config row.
 */
#include "game/pvp/view/MsgBoxRankAward.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "game/pvp/model/HandlerPvp.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

bool RankAwardItem::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblAward = bind<RichLabel>("m_LblAward");
    m_LblAwardHonor = bind<RichLabel>("m_LblAwardHonor");
    return true;
}

std::string RankAwardItem::rankText(const PvpConfig::REWARD_ITEM_tag& row) {
    constexpr int32_t kLastTier = 1;
    // The flag is tested first, so a last tier shows its minRank alone even if maxRank is set.
    // Otherwise a maxRank of 0 means a tier of one rank: 4 and 10 give the two-number text, 1 and
    // 0 the single one.
    if (row.flag == kLastTier)
        return trMarkup("PVP_RANK_AWARD_ITEM_RANK_LAST_#0", row.minRank);
    if (row.maxRank != 0)
        return trMarkup("PVP_RANK_AWARD_ITEM_RANK_#0_#1", row.minRank, row.maxRank);
    return trMarkup("PVP_RANK_AWARD_ITEM_RANK_#0", row.minRank);
}

// Starts from a fixed caption and appends a piece for each amount above zero, so a tier without
// scrolls has no scroll text.
std::string RankAwardItem::awardText(const PvpConfig::REWARD_ITEM_tag& row) {
    std::string text = tr("PVP_RANK_AWARD_ITEM_AWARD");
    if (row.gold > 0)
        text += trMarkup("PVP_RANK_AWARD_ITEM_GOLD_#0", StringUtilEx::formatStringWithComma(row.gold));
    if (row.honor > 0)
        text += trMarkup("PVP_RANK_AWARD_ITEM_HONOR_#0", row.honor);
    if (row.scroll > 0)
        text += trMarkup("PVP_RANK_AWARD_ITEM_SCROLL_#0", row.scroll);
    return text;
}

void RankAwardItem::setupUi(const PvpConfig::REWARD_ITEM_tag& row) {
    m_PicIcon->setPieceInfo(row.icon);
    m_LblRank->setText(rankText(row));
    m_LblAward->setText(awardText(row));
    // Set in both cases, so a row filled again from another tier does not keep the earlier state.
    m_LblAwardHonor->setVisible(row.extraHonor >= 1);
    if (row.extraHonor >= 1)
        m_LblAwardHonor->setText(trMarkup("PVP_RANK_AWARD_ITEM_HONOR_#0", row.extraHonor));
}

bool MsgBoxRankAward::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxRankAward::closeModal);
    m_rows.bind(*this, "m_ListAward/m_RankAwardItem");
    m_LblMyRank = bind<RichLabel>("m_PanelRankInfo/m_LblMyRank");
    m_LblHonor = bind<RichLabel>("m_PanelRankInfo/m_LblHonor");
    m_LblDesc = bind<RichLabel>("m_PanelRankInfo/m_LblDesc");
    // Updates for other rank lists come through this event too; the comparison in updateUi drops
    // them while the own rank stays the same.
    m_handlerEvents.listen(*HandlerPvp::getInstance(), HandlerPvpEvent::PVP_RANKING_LIST_UPDATE,
                           &MsgBoxRankAward::updateUi);
    return true;
}

void MsgBoxRankAward::onShow() {
    HandlerPvp::getInstance()->requestRankList(HandlerPvp::RANK_TYPE_SELF);
    updateUi();
}

void MsgBoxRankAward::updateUi() {
    const int32_t rank = HandlerPvp::getInstance()->getRank(HandlerPvp::RANK_TYPE_SELF);
    // Until a rank comes the box keeps what its layout shows: rank 0 earns no tier's honour.
    if (m_drawnRank == rank)
        return;
    m_drawnRank = rank;
    const PvpConfig& config = *PvpConfig::getInstance();
    m_rows.show(config.classicRewards, &RankAwardItem::setupUi);
    m_LblMyRank->setText(trMarkup("PVP_RANK_AWARD_MY_RANK_#0", rank));
    // A rank outside the tiers finds no row, and the honour is then shown as 0.
    const PvpConfig::REWARD_ITEM_tag* tier = config.findClassicRewardItem(rank);
    m_LblHonor->setText(trMarkup("PVP_RANK_AWARD_GET_HONOR_#0", tier ? tier->honor : 0));
    const int hour =
        TimeUtil::getLocalTimeZoneOffset(kPayHour, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    m_LblDesc->setText(trMarkup("RANK_AWARD_TIME_#0", formatText("#0:00", hour)));
}

} // namespace qf
