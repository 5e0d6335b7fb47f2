/*
 * Writes a deck's totals with their tips, dresses the button that switches between cards and
 * artifacts, and marks locked places. The row needs bind before show, because show writes through
 * the labels found there. All its tips pass through one method, which decides whether this row
 * carries them.
 */
#include "game/deck/view/DeckTotalsRow.h"

#include "base/Translate.h"
#include "game/role/model/RoleConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {

void DeckTotalsRow::bind(IWindow& owner, Tips tips) {
    m_tips = tips;
    owner.bind("m_PanelPower");
    m_PanelAtk = owner.bind("m_PanelAtk");
    m_PanelHp = owner.bind("m_PanelHp");
    owner.bind("m_PanelCost");
    m_LblPower = owner.bind<RichLabel>("m_PanelPower/m_LblPower");
    m_LblAtk = owner.bind<RichLabel>("m_PanelAtk/m_LblAtk");
    m_LblHp = owner.bind<RichLabel>("m_PanelHp/m_LblHp");
    m_LblCost = owner.bind<RichLabel>("m_PanelCost/m_LblCost");
}

void DeckTotalsRow::show(const DeckTotals& totals, bool ofArtifacts, int costLimit) {
    m_LblPower->setInt(totals.power);
    setTip(*m_LblPower,
           tr("zhan dou li:#0\n gao zhan dou li de yi fang zai zhan dou zhong xian chu shou", totals.power));
    m_LblAtk->setInt(totals.attack);
    setTip(*m_LblAtk, tr("suo you shui cong gong ji li zong he:#0", totals.attack));
    m_LblHp->setInt(totals.hp);
    // The tip quotes the label's own text, so the label must be set first; the cost tip below
    // depends on the same order.
    setTip(*m_LblHp, tr("shui cong ji ying xiong hp zong he:#0", m_LblHp->getText()));
    m_LblCost->setText(DeckRules::getCostString(ofArtifacts ? totals.artifactCost : totals.cardCost, costLimit));
    setTip(*m_LblCost, tr("tong yu le:#0 \n mei shang cang yi zhang shui cong,dou xu yao xiao hao yi ding tong yu li",
                          m_LblCost->getText()));
    m_PanelAtk->setEnabled(!ofArtifacts);
    m_PanelHp->setEnabled(!ofArtifacts);
}

void DeckTotalsRow::setTip(RichLabel& label, const std::string& tip) const {
    // A row without tips gets an empty one, so callers needn't ask which kind of row they have.
    label.setTip(m_tips == Tips::Shown ? tip : std::string());
}

void DeckSwitchFace::applyTo(Button& button) const {
    button.bind<Picture>("m_Picture")->setPieceInfo(pieceId);
    button.setText(tr(textKey));
    button.setEnabled(enabled);
    // The tip is set as given, while the text goes through translation, so whoever fills `tip`
    // must supply finished words.
    button.setTip(tip);
}

void showSlotLock(int index, int openSlots, IWindow& lock, RichLabel& level) {
    // Places count from 0 but the level lookup counts from 1. With 4 open slots, index 3 is open
    // and index 4 is locked, showing the level for slot 5.
    const bool isLocked = index >= openSlots;
    lock.setVisible(isLocked);
    level.setVisible(isLocked);
    if (isLocked)
        level.setText(tr("Lv. #0", RoleConfig::getInstance()->getLevelOfUnlockCardSlot(index + 1)));
}

} // namespace qf
