/*
 * Lists the score buffs of the configuration and sets the player's won rounds against them in a
 * bar and a label. Showing the box calls updateUi, which hands each configured buff to a row's
 * setupUi. No event is listened to, so the won rounds are read from the handler during that fill.
 */
#include "game/champion/view/MsgBoxChampionScoreBuffInfo.h"

#include "base/Translate.h"
#include "game/champion/model/ChampionRules.h"
#include "game/champion/model/HandlerChampion.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelChampionScoreBuffItem::postAttachedFromXml() {
    m_LblRound = bind<RichLabel>("m_LblRound");
    m_LblValue = bind<RichLabel>("m_LblValue");
    return true;
}

// Grey marks only the value label, while the alpha applies to the whole row. Both are set on every
// call, so a row keeps nothing from an earlier fill.
float PanelChampionScoreBuffItem::setupUi(const ChampionConfig::ScoreBuffDef& row) {
    const ChampionRules::ScoreRowLook look =
        ChampionRules::scoreRowLook(HandlerChampion::getInstance()->getWinRounds(), row.roundCount);
    m_LblRound->setText(trMarkup("CHAMPION_SCORE_BUFF_ITEM_C_ROUND_#0", row.roundCount));
    m_LblValue->setText(trMarkup("CHAMPION_SCORE_BUFF_ITEM_C_VALUE_#0", ChampionRules::percentText(row.percent)));
    m_LblValue->setGrayed(look.greyed);
    const float alpha = look.opaque ? kReachedAlpha : kOtherAlpha;
    setAlpha(alpha);
    return alpha;
}

bool MsgBoxChampionScoreBuffInfo::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxChampionScoreBuffInfo::closeModal);
    m_rows.bind(*this, "m_Panel/m_Panel1/m_List/m_Panel");
    m_LblPercent = bind<RichLabel>("m_Panel/m_LblPercent");
    m_ProgressBarHExp = bind<ProgressBarH>("m_Panel/m_ProgressBarHExp");
    return true;
}

void MsgBoxChampionScoreBuffInfo::updateUi() {
    const std::vector<ChampionConfig::ScoreBuffDef>& rows = ChampionConfig::getInstance()->getScoreBuffs();
    m_rows.show(rows, &PanelChampionScoreBuffItem::setupUi);
    const auto count = static_cast<int32_t>(rows.size());
    const int32_t rounds = HandlerChampion::getInstance()->getWinRounds();
    // The bar counts rows, not rounds: it is as long as the table.
    m_ProgressBarHExp->setProgress(rounds, 0, count);
    // Uses the same two numbers as the bar: 3 won rounds against 10 rows reads "3/10".
    m_LblPercent->setText(formatText("#0/#1", rounds, count));
}

} // namespace qf
