/*
 * Shows one level bracket's ranking at a time, with rows, the player's own place and the award
 * hour. Becoming visible selects the tab of the player's level and asks HandlerSkyGate for that
 * bracket; a tab change asks for another. The rows are not filled at that point: the handler's
 * rank list event leads to updateUi, which reads the bracket, the rows and the player's rank back
 * from the handler. That bracket therefore decides both the selected tab and the rewards looked up
 * for the rows.
 */
#include "game/tower/view/PanelSkyGateRanking.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/RankMedal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/model/SkygateConfig.h"
#include "game/tower/view/ScreenSkyGate.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerSkyGate& skyGate() {
    return *HandlerSkyGate::getInstance();
}

/// Places up to this one wear a medal in place of their number.
constexpr int kLastMedal = 3;

} // namespace

bool PanelSkyGateRankingItem::postAttachedFromXml() {
    m_RankingText = bind<RichLabel>("m_Panel/m_RankingText");
    m_topThree = bind<Picture>("m_Panel/m_topThree");
    m_PlayerHeadImage = bind<PictureCard>("m_Panel/m_PicVipMask/m_PlayerHeadImage");
    m_PlayerName = bind<RichLabel>("m_Panel/m_PlayerName");
    m_LblFloor = bind<RichLabel>("m_Panel/m_LblFloor");
    m_LblLevel = bind<RichLabel>("m_Panel/m_LblLevel");
    m_LblTime = bind<RichLabel>("m_Panel/m_LblTime");
    m_LblDesc = bind<RichLabel>("m_Panel/m_LblDesc");
    return true;
}

// The bracket must be the one the row was ranked in, because the reward is looked up by bracket
// and rank together and the same rank can pay differently in another bracket.
void PanelSkyGateRankingItem::setRank(const CHARTS_ZETATAURI_INFO_DB& row, int bracket) {
    m_RankingText->setInt(row.rank);
    m_PlayerName->setText(StringUtilEx::formatSystemFont(row.name.str(), true));
    m_LblFloor->setText(tr("Clearance number: <font color=\"null\">#0</font>", row.clearances));
    m_LblLevel->setText(tr("Level:<font color=\"null\">#0</font>", row.level));
    m_LblTime->setText(tr("SKYGATE_RANK_ITEM_C_ROUND_#0", row.round));
    m_PlayerHeadImage->setHeroInfo(row.heroDefId, GameDefine::CARD_SIZE::Small);
    // A rank with no configured reward gives null here, and the line then reads X0 instead of
    // being left out.
    const auto* reward = SkygateConfig::getInstance()->getSkyGateRankByTypeAndRank(bracket, row.rank);
    m_LblDesc->setText(
        formatText("#0 <image scale=\"0.6\" id=\"lobby_icon_a25\"></image><font color=\"null\">#1#2</font>",
                   tr("Awards:"), "&#x0020;", formatText("X#0", reward ? reward->cash : 0)));
    // Ranks 1 to 3 show the medal and hide the number. Rank 4, and also rank 0 or less, shows the
    // number, so pieceOf is called here only with 1, 2 or 3.
    const bool hasMedal = row.rank >= 1 && row.rank <= kLastMedal;
    m_topThree->setVisible(hasMedal);
    m_RankingText->setVisible(!hasMedal);
    if (hasMedal)
        m_topThree->setPieceInfo(RankMedal::pieceOf(row.rank));
}

bool PanelSkyGateRanking::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_PanelContent/m_TabBar");
    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &PanelSkyGateRanking::onBtnRankClicked);
    // The template item lies inside the list that is emptied next, so it has to be bound first;
    // afterwards this path would no longer lead to it.
    m_lines.bind(*this, "m_PanelContent/m_TianGuanRankingPanel/m_LstTianGuanRank/m_PanelTemplateItem");
    // Whatever else the layout put in the list, such as lines to preview it by, goes: the list holds only lines.
    bind<IWindow>("m_PanelContent/m_TianGuanRankingPanel/m_LstTianGuanRank")->removeAllChildren();
    // A shorter ranking gives up the top lines; those left are filled again in place.
    m_lines.shrinkFromFront();
    m_LblTianGuanDesc = bind<RichLabel>("m_PanelContent/m_LblTianGuanDesc");
    m_LblMyRank = bind<RichLabel>("m_PanelContent/m_TianGuanMyRankPanel/m_LblMyRank");
    bindButton("m_BtnReturn", [] {
        if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenSkyGate>())
            screen->showPanel(ScreenSkyGate::PANELS::Gate);
    });
    bindButton("m_BtnHelp", [] {
        MsgBoxHelp::getInstance()->setupUi(ConfigHelp::HELP_MODE::SkyGate);
        MsgBoxHelp::getInstance()->showModal();
    });
    m_handlerEvents.listen(skyGate(), HandlerSkyGateEvent::SKYGATE_ZETATAURIRANKLIST, &PanelSkyGateRanking::updateUi);
    return true;
}

// Counts the thresholds reached, stopping at the first one above the level, so they must be in
// ascending order. With 30, 50 and 70, level 29 gives 0, level 50 gives 2 because a threshold
// belongs to the bracket above it, and level 70 or more gives 3.
int PanelSkyGateRanking::bracketOf(int level, const std::array<int, 3>& thresholds) {
    int bracket = 0;
    while (bracket < static_cast<int>(thresholds.size()) && level >= thresholds[bracket])
        ++bracket;
    return bracket;
}

// The result is true only when the base call succeeds and the panel is being shown; hiding gives
// false and sends no request.
bool PanelSkyGateRanking::setVisible(bool visible) {
    if (!Panel::setVisible(visible) || !visible)
        return false;
    const DefineConfig& defines = *DefineConfig::getInstance();
    const int bracket = bracketOf(HandlerRole::getInstance()->getLevel(),
                                  {defines.ZetaTauriRank1, defines.ZetaTauriRank2, defines.ZetaTauriRank3});
    m_TabBar->selectTab(bracket);
    skyGate().requestZetaTauriRank(bracket);
    return true;
}

// Tabs 0 to 2 ask for the bracket of the same number. Anything else, including a negative index
// for no tab, asks for the last bracket, 3.
void PanelSkyGateRanking::onBtnRankClicked() {
    const int tab = m_TabBar->getCurrentTab();
    skyGate().requestZetaTauriRank(tab >= 0 && tab < kNumBrackets - 1 ? tab : kNumBrackets - 1);
}

void PanelSkyGateRanking::updateUi() {
    const HandlerSkyGate& handler = skyGate();
    // The tab follows the bracket the handler holds, so it agrees with the rows below even if
    // another tab was pressed meanwhile.
    m_TabBar->selectTab(handler.getRankType());
    // A rank below 1 means the player has no place in this list, so a text replaces the number.
    m_LblMyRank->setText(handler.getMyRank() < 1 ? tr("weishangbang") : std::to_string(handler.getMyRank()));
    const int bracket = handler.getRankType();
    m_lines.show(handler.getRankList(), [bracket](PanelSkyGateRankingItem& line, const CHARTS_ZETATAURI_INFO_DB& row) {
        line.setRank(row, bracket);
    });
    const int hour = TimeUtil::getLocalTimeZoneOffset(0, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    m_LblTianGuanDesc->setText(tr("SKY_GATE_AWARD_TIME_#0", formatText("#0:00", hour)));
}

} // namespace qf
