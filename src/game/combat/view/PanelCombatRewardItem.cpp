/*
 * Fills the cell of one reward and builds further cells from a layout text kept for the whole
 * class. fetchXmlData stores that text, clone builds from it and forgetXmlData empties it, all
 * through one static string. A cell must have its windows bound before setupUi is called.
 */
#include "game/combat/view/PanelCombatRewardItem.h"

#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

std::string& keptXml() {
    static std::string xml;
    return xml;
}

} // namespace

// A failed build destroys the half-made cell on return.
std::unique_ptr<PanelCombatRewardItem> PanelCombatRewardItem::clone() {
    auto cell = std::make_unique<PanelCombatRewardItem>();
    if (keptXml().empty() || !UiParser::getInstance()->attachFromXml(keptXml(), cell.get()))
        return nullptr;
    return cell;
}

void PanelCombatRewardItem::fetchXmlData(const std::string& xml) {
    if (keptXml().empty())
        keptXml() = xml;
}

void PanelCombatRewardItem::forgetXmlData() {
    keptXml().clear();
}

// The flag is added to any state asked for, so no reset can drop it.
void PanelCombatRewardItem::resetWindowState(uint32_t state) {
    Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML);
}

bool PanelCombatRewardItem::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblReward = bind<RichLabel>("m_LblReward");
    m_LblRatio = bind<RichLabel>("m_LblRatio");
    m_PicAddition = bind<Picture>("m_PicAddition");
    m_BtnFever = bind<Button>("m_BtnFever");
    m_BtnFever->bind<Sprite>("m_SpriteFever")->start(Sprite::kLoopsOfFile);
    setFever(false);
    return true;
}

void PanelCombatRewardItem::setupUi(const CombatReward& reward) {
    const CombatReward::Look look = reward.getLook();
    // An empty icon name leaves the piece set before.
    if (!look.icon.empty())
        m_PicIcon->setPieceInfo(look.icon);
    m_LblReward->setText(look.amount);
    m_LblRatio->setText(look.ratio);
    m_PicAddition->setVisible(look.showsAddition);
    setFever(reward.isFever);
}

void PanelCombatRewardItem::setFever(bool on) {
    m_BtnFever->setVisible(on);
}

} // namespace qf
