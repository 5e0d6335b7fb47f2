/*
 * Runs the capsule tab: the countdown, the counts of boxes, points and keys, and the buttons for
 * exchanging, buying, opening and previewing. Entering the tab requests the preview data, rebuilds
 * the description lines and redraws from m_info, the last state passed to updateCapsuleInfo().
 * That state drives the labels, whether the exchange and open buttons are enabled, and the prices
 * handed to the exchange box. PanelDesItem draws a single description line and, where the line
 * names a card, opens that card.
 */
#include "game/activity/view/PanelCapsule.h"

#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/view/CardLink.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/MsgBoxExchange.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/view/LinkElement.h"
#include "game/common/view/MsgBoxHelp.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {

bool PanelDesItem::postAttachedFromXml() {
    m_RLDes = bind<RichLabel>("m_RLDes");
    m_BtnCard = bind<Button>("m_BtnCard");
    return true;
}

void PanelDesItem::setupUi(const ActivityConfig::CapsuleDesInfo_tag& line) {
    m_BtnCard->setVisible(false);
    std::string text = line.description;
    // A line with one parameter is a template filled with the current operator card: its id is the
    // first argument and its name the second. Other lines are shown as configured.
    if (line.parameterCount == 1) {
        // A line is filled again each time the tab opens; it listens once.
        if (!m_BtnCard->findRegisterEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelDesItem::onBtnCardClicked))
            m_BtnCard->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelDesItem::onBtnCardClicked);
        if (!m_RLDes->findRegisterEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelDesItem::onLinkClicked))
            m_RLDes->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelDesItem::onLinkClicked);
        const int32_t cardId = HandlerCapsule::getInstance()->getOperatorCardDefID();
        CardData card;
        card.initWithCardDefId(cardId);
        text = formatMarkup(line.description, cardId, card.m_sDisplayName);
    }
    m_RLDes->setText(text);
    // The height follows the text just set, so a longer text makes the line taller; measuring
    // before setText() would use the old text.
    setSize(getSize().x, m_RLDes->getTextSize().y, getSize().z);
}

void PanelDesItem::onLinkClicked(const RichLabelEvent& event) {
    openCardOfLink(event, CardViewMode::Share);
}

void PanelDesItem::onBtnCardClicked() {
    openLinkedCard(std::to_string(HandlerCapsule::getInstance()->getOperatorCardDefID()), CardViewMode::Navigate);
}

bool PanelCapsule::postAttachedFromXml() {
    m_RLTime = bind<RichLabel>("m_PanelShow/m_RLTime");
    bind<RichLabel>("m_RL_Des/m_RLHelp");
    m_LblView = bind<RichLabel>("m_PanelShow/m_LblView");
    m_RLBoxCount = bind<RichLabel>("m_PicBg/m_Panel_Box/m_RLBoxCount");
    m_LblGetCount = bind<RichLabel>("m_PicBg/m_Pic_Get/m_PicCash1/m_LblGetCount");
    m_LblNeedCount = bind<RichLabel>("m_PicBg/m_Pic_Change/m_PicCash/m_LblNeedCount");
    m_BtnCapChange = bindButton("m_PicBg/m_Pic_Change/m_BtnCapChange", &PanelCapsule::onBtnExchangeClicked);
    m_BtnCapGet = bindButton("m_PicBg/m_Pic_Get/m_BtnCapGet", &PanelCapsule::onBtnCapGetClicked);
    m_BtnOpen = bindButton("m_PanelShow/m_BtnOpen", &PanelCapsule::onBtnOpenKeyClicked);
    bindButton("m_PanelShow/m_LblView/m_BtnView", &PanelCapsule::onBtnViewClicked);
    bindButton("m_RL_Des/m_RLHelp/m_BtnHelp", &PanelCapsule::onBtnHelpClicked);
    bindButton("m_PicBg/m_Panel_Box/m_ButtonDes", &PanelCapsule::onBtnHelpClicked);
    bind<RichLabel>("m_PanelShow/m_BtnOpen/m_RLOpenNeedCount");
    m_RLBox_Des = bind<RichLabel>("m_PicBg/m_PicBox/m_RLBox_Des");
    m_lines.bind(*this, "m_RL_Des/m_ListDes/m_RLDesItem");
    return true;
}

bool PanelCapsule::isOffered() const {
    return HandlerCapsule::getInstance()->isOpenMazeTreasure();
}

// While the event is closed the mark is 0, whatever open count the handler still holds.
int32_t PanelCapsule::getMarking() const {
    HandlerCapsule& capsules = *HandlerCapsule::getInstance();
    return capsules.isOpenMazeTreasure() ? capsules.getOpenCount() : 0;
}

void PanelCapsule::enterTab(TAB_ID /*tab*/) {
    enterView();
}

// Returns true even after the end time, when updateCD() keeps showing zero; the tab does not close
// itself here.
bool PanelCapsule::tick() {
    updateCD();
    return true;
}

void PanelCapsule::enterView() {
    HandlerCapsule::requestMazeTreasurePreViewInfo();
    // The lines are filled again on every entry, so they name the handler's present operator card.
    updateList();
    updtaUIData();
}

void PanelCapsule::updateCapsuleInfo(const MazeTreasureMainInfo& info) {
    // Stored first because both redraws read it; the countdown is redrawn at once rather than at
    // the next tick().
    m_info = info;
    updtaUIData();
    updateCD();
}

void PanelCapsule::updateCD() {
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(m_info.endTime, HandlerHeartbeat::getInstance()->getServerTime()));
    m_RLTime->setText(trMarkup("ACTIV_CAP_COUNTDOWN_TIME_#0", TimeUtil::getTimeDurationStringDHM(left)));
}

void PanelCapsule::updateList() {
    m_lines.show(ActivityConfig::getInstance()->getCapsuleDesData(), &PanelDesItem::setupUi);
}

void PanelCapsule::updtaUIData() {
    m_RLBoxCount->setText(trMarkup("ACTIV_CAP_BOX_COUNT_#0_#1", std::max(0, m_info.getTreasureLastCount())));
    m_RLBox_Des->setText(trMarkup("ACTIV_CAP_BOX_DES_#0_#1", m_info.initialCount, m_info.cashBaseCount));
    m_LblNeedCount->setText(formatText("#0/#1", m_info.points, m_info.pointsPerKey));
    m_LblGetCount->setText(formatText("#0", m_info.keys));
    // The click handlers check no counts themselves, so these two states must follow each change
    // of m_info.
    m_BtnCapChange->setEnabled(m_info.getExchangeMaxCount() > 0);
    m_BtnOpen->setEnabled(m_info.getOpenCount() > 0);
}

void PanelCapsule::onBtnOpenKeyClicked() {
    HandlerCapsule::requestMazeTreasureOpenInfo();
}

void PanelCapsule::onBtnCapGetClicked() {
    MsgBoxExchange* box = MsgBoxExchange::getInstance();
    box->showModal();
    // The mode decides what the number means: here the price of a key, in onBtnExchangeClicked()
    // the points that one key takes.
    box->setupUi(MsgBoxExchange::WinEnum::Buy, m_info.keyPrice);
}

void PanelCapsule::onBtnExchangeClicked() {
    MsgBoxExchange* box = MsgBoxExchange::getInstance();
    box->showModal();
    box->setupUi(MsgBoxExchange::WinEnum::Exchange, m_info.pointsPerKey);
}

void PanelCapsule::onBtnViewClicked() {
    MsgBoxCardPackPreview* box = MsgBoxCardPackPreview::getInstance();
    // Shows what getPreData() holds at this moment; enterView() has asked for it, and nothing here
    // refills the box if an answer comes later.
    box->setupUI(HandlerCapsule::getInstance()->getPreData(), tr("ACTIV_CAP_CARD_PREVIEW"));
    box->showModal();
}

void PanelCapsule::onBtnHelpClicked() {
    MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::Capsule);
}

} // namespace qf
