/*
 * Fills the panel shown after a peak-arena round. setupUi first lets layoutUi choose between the
 * result box and the hint to go on, then writes the texts whichever of the two is visible. The
 * labels are bound in postAttachedFromXml, which therefore has to run before either method.
 */
#include "game/pvp/view/PanelResultSuperPvp.h"

#include "base/Translate.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelResultSuperPvp::postAttachedFromXml() {
    m_lblTitle = bind<RichLabel>("m_lblTitle");
    m_LblClicktoContinue = bind<RichLabel>("m_LblClicktoContinue");
    m_PanelResult = bind("m_PanelResult");
    m_lblScoreTip = bind<RichLabel>("m_PanelResult/m_PanelReward/m_lblScoreTip");
    m_LblScore = bind<RichLabel>("m_PanelResult/m_PanelReward/m_LblScore");
    m_LblHonor = bind<RichLabel>("m_PanelResult/m_PanelReward/m_LblHonor");
    m_lblLevelTip = bind<RichLabel>("m_PanelResult/m_PanelReward/m_lblLevelTip");
    return true;
}

void PanelResultSuperPvp::layoutUi(bool isFinalRound) {
    m_PanelResult->setVisible(isFinalRound);
    m_LblClicktoContinue->setVisible(!isFinalRound);
}

void PanelResultSuperPvp::setupUi(const HandlerSuperPvp::SUPER_PVP_COMBAT_RESULT_tag& result, bool isFinalRound,
                                  int rounds) {
    layoutUi(isFinalRound);
    // A won challenge moves the player up to the beaten opponent's place.
    const bool hasChanged = result.win;
    const std::string levelTip =
        hasChanged ? tr("SUPER_PVP_LEVEL_CHANGED_#0", result.rank) : tr("SUPER_PVP_LEVEL_UNCHANGED");
    const std::string scoreTip = tr(hasChanged ? "SUPER_PVP_SCORE_CHANGED" : "SUPER_PVP_SCORE_UNCHANGED");
    const std::string_view arrow = hasChanged ? "common_sort_up03" : "common_sort_normal03";
    // The standing is asked for again only after the last round of a won challenge; earlier rounds
    // and lost challenges send no request.
    if (hasChanged && isFinalRound)
        HandlerSuperPvp::getInstance()->requestSuperPvpInfo();
    // The score is a rate, so an hourly score of 120 reads 120/h, followed by the arrow chosen
    // above: up for a win, level otherwise.
    m_LblScore->setText(formatText("<image id='#0'/> <font>  #1/h  </font> <image id='#2'/>", "formal_icon_a261",
                                   result.scorePerHour, arrow));
    m_LblHonor->setText(
        formatText("<image id='#0' scale='0.4'/> <font>  #1  </font>", "lobby_icon_a165", result.honour));
    m_lblLevelTip->setText(levelTip);
    m_lblScoreTip->setText(scoreTip);
    m_lblTitle->setText(tr("SUPER_PVP_ROUND_#0", rounds));
}

} // namespace qf
