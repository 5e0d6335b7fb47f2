/*
 * Draws two rankings of the arena and the player's own place from what HandlerPvp holds. Opening
 * the box starts a one-shot timer, listens for PVP_RANK_INFO, requests the current tab's ranking
 * and draws what is already there; the event then redraws everything through `updateUi`. A change
 * of tab sends another request and leaves the drawing to that event. Both kinds of row fill their
 * common part in `fillPlayer` and then add their own controls.
 */
#include "game/pvp/view/MsgBoxPvPRank.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/core/UiSystem.h"
#include "gui/core/WindowState.h"

namespace qf {
namespace {

constexpr int32_t kLastMedal = 3;
constexpr float kCountDownSeconds = 1.0f;
constexpr int kOnce = 1;

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

} // namespace

bool PvPRankRowBase::postAttachedFromXml() {
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_LblName = bind<RichLabel>("m_PicHeadBg/m_LblName");
    m_LblLevel = bind<RichLabel>("m_PicHeadBg/m_LblLevel");
    m_LblScore = bind<RichLabel>("m_LblScore");
    return true;
}

void PvPRankRowBase::fillPlayer(const TowerUserRankInfo& entry, std::string_view levelKey, std::string_view scoreKey) {
    // A placed player gets either the medal or the number: rank 3 has the medal, rank 4 the
    // number. Rank 0 or below gets neither, since the label is hidden and the icon emptied.
    const bool hasMedal = entry.rank >= 1 && entry.rank <= kLastMedal;
    m_LblRank->setVisible(entry.rank > kLastMedal);
    if (hasMedal) {
        m_PicRankIcon->setPieceInfo(RankMedal::pieceOf(entry.rank));
        // Rows are filled again on a redraw, so each branch clears what the other may have left.
        m_LblRank->setText({});
    } else {
        m_PicRankIcon->setPieceInfo({});
        m_LblRank->setInt(entry.rank);
    }
    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str()));
    m_LblLevel->setText(trMarkup(levelKey, entry.level));
    m_LblScore->setText(trMarkup(scoreKey, entry.score));
}

bool PanelPvPScoreRankItem::postAttachedFromXml() {
    PvPRankRowBase::postAttachedFromXml();
    m_LblPower = bind<RichLabel>("m_LblPower");
    return true;
}

void PanelPvPScoreRankItem::setupUi(const TowerUserRankInfo& entry) {
    fillPlayer(entry, "MSGBOX_PVP_RANK_SCORE_ITEM_C_LEVEL_#0", "MSGBOX_PVP_RANK_SCORE_ITEM_C_SCORE_#0");
    m_LblPower->setText(trMarkup("MSGBOX_PVP_RANK_SCORE_ITEM_C_POWER_#0", entry.power));
}

bool PanelPvPSegmentRankItem::postAttachedFromXml() {
    PvPRankRowBase::postAttachedFromXml();
    m_PicSegment = bind<Picture>("m_PicSegment");
    m_LblSegment = bind<RichLabel>("m_LblSegment");
    return true;
}

void PanelPvPSegmentRankItem::setupUi(const TowerUserRankInfo& entry) {
    fillPlayer(entry, "MSGBOX_PVP_RANK_SEGMENT_ITEM_C_LEVEL_#0", "MSGBOX_PVP_RANK_SEGMENT_ITEM_C_SCORE_#0");
    // The segment is looked up by the score and may be null; the row then still shows its player,
    // with no icon and an empty segment name.
    const PvpConfig::PVP_SEGMENT_INFO* segment = PvpConfig::getInstance()->getPvPSegmentInfo(entry.score);
    m_PicSegment->setPieceInfo(segment ? segment->icon : std::string());
    m_LblSegment->setText(trMarkup("MSGBOX_PVP_RANK_SEGMENT_ITEM_C_SEGMENT_#0", segment ? segment->name : ""));
}

bool MsgBoxPvPRank::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxPvPRank::closeModal);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxPvPRank::onTabBarChanged);
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_LblSelfRank = bind<RichLabel>("m_PanelSelfRank/m_LblSelfRank");
    m_LblSelfRankTag = bind<RichLabel>("m_PanelSelfRank/m_LblSelfRankTag");
    m_scoreRows.bind(*this, "m_PanelPoint/m_LstScoreRank/m_PvPScoreRankItemTemplate");
    m_PicEmptyScore = bind<Picture>("m_PanelPoint/m_PicEmpty");
    m_segmentRows.bind(*this, "m_PanelSegment/m_LstSegmentRank/m_PvPSegmentRankItemTemplate");
    // A shorter ranking gives up the rows at its top; the rows left are filled again.
    m_scoreRows.shrinkFromFront();
    m_segmentRows.shrinkFromFront();
    m_PicEmptySegment = bind<Picture>("m_PanelSegment/m_PicEmpty");
    return true;
}

void MsgBoxPvPRank::onShow() {
    UiSystem& ui = *UiSystem::getInstance();
    // Cancels a timer left from an earlier opening, so that two never run side by side.
    ui.unscheduleUpdate(this, &MsgBoxPvPRank::onCountDown);
    // The time is set once more a second after opening; redraws keep it up after that.
    ui.scheduleUpdate(kCountDownSeconds, this, &MsgBoxPvPRank::onCountDown, kOnce);
    // Listening starts before the request, so the answer finds a listener however soon it comes.
    whileShown().listen(pvp(), HandlerPvpEvent::PVP_RANK_INFO, [this] { updateUi(); });
    // The tab's index is cast straight to the ranking's type, so the order of the tabs has to
    // match E_PVP_RANK_TYPE.
    pvp().requestPvPRank(static_cast<HandlerPvp::E_PVP_RANK_TYPE>(m_TabBar->getCurrentTab()));
    updateUi();
}

void MsgBoxPvPRank::onClose() {
    // A box closed within its first second still has the timer pending.
    UiSystem::getInstance()->unscheduleUpdate(this, &MsgBoxPvPRank::onCountDown);
}

void MsgBoxPvPRank::onTabBarChanged() {
    // The new tab is drawn when its ranking comes.
    pvp().requestPvPRank(static_cast<HandlerPvp::E_PVP_RANK_TYPE>(m_TabBar->getCurrentTab()));
}

void MsgBoxPvPRank::onCountDown() {
    updateTime();
}

void MsgBoxPvPRank::updateTime() {
    const int64_t left = pvp().getPvPTime();
    m_LblTime->setText(left >= 1 ? trMarkup("MSGBOX_PVP_RANK_C_TIME_#0", TimeUtil::getTimeDurationString(left, false))
                                 : tr("MSGBOX_PVP_RANK_C_TIME_NONE"));
}

void MsgBoxPvPRank::updateSelfRank(int32_t tab) {
    const int32_t rank = pvp().getPvPRank(static_cast<HandlerPvp::E_PVP_RANK_TYPE>(tab));
    // All three conditions must hold. With rank 0 and bpScore 0, the PVP_RANK_RP tab shows the
    // not-joined sentence, while another tab shows the plain text for having no rank.
    const bool hasNotJoined = rank < 1 && tab == HandlerPvp::PVP_RANK_RP && pvp().arena().bpScore <= 0;
    if (hasNotJoined) {
        m_LblSelfRankTag->setText(tr("MSGBOX_PVP_RANK_C_NO_JOIN"));
        m_LblSelfRankTag->setWindowState(WINDOW_STATE_AUTO_SIZE, false);
        // Auto size goes off first, as the label would otherwise fit itself to its text; a panel
        // 300 wide then gives a label 240 wide.
        if (const IWindow* panel = m_LblSelfRankTag->getParent())
            m_LblSelfRankTag->setSize(panel->getSize() * kNoJoinShare);
        m_LblSelfRankTag->setTextStyle(TextStyle::Wrap, true);
    } else {
        m_LblSelfRankTag->setText(rank != 0 ? trMarkup("MSGBOX_PVP_RANK_C_SELF_#0", rank)
                                            : tr("MSGBOX_PVP_RANK_C_SELF_NONE"));
        // Undoes the wrapped layout, since the same label serves every tab and keeps its state
        // between redraws.
        m_LblSelfRankTag->setWindowState(WINDOW_STATE_AUTO_SIZE, true);
        m_LblSelfRankTag->setTextStyle(TextStyle::Wrap, false);
    }
    m_LblSelfRank->setInt(rank);
    m_LblSelfRank->setVisible(rank > 0);
}

// Both lists are filled whatever the tab, so neither panel waits for its tab to be chosen; the
// player's own place does follow the tab.
void MsgBoxPvPRank::updateUi() {
    updateTime();
    updateSelfRank(m_TabBar->getCurrentTab());
    const std::vector<TowerUserRankInfo>& scores = pvp().getPvPRankList(HandlerPvp::PVP_RANK_BP);
    m_PicEmptyScore->setVisible(scores.empty());
    m_scoreRows.show(scores, &PanelPvPScoreRankItem::setupUi);
    const std::vector<TowerUserRankInfo>& segments = pvp().getPvPRankList(HandlerPvp::PVP_RANK_RP);
    m_PicEmptySegment->setVisible(segments.empty());
    m_segmentRows.show(segments, &PanelPvPSegmentRankItem::setupUi);
}

} // namespace qf
