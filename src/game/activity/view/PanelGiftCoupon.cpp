/*
 * Shows the gift event's counts, score, points and time left, and opens its dialogs. Setup binds
 * the controls and subscribes to the gift handler and the player's role; entering the tab gives
 * the gift buttons an icon and a type id, kept as the button's tag. Gift events copy ranking 0 and
 * redraw the whole tab, while a tick updates the countdown. Counts and clicks both find the gift
 * by that tag, so the faces must be set before either means anything.
 */
#include "game/activity/view/PanelGiftCoupon.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/view/MsgBoxGiftBox.h"
#include "game/activity/view/MsgBoxGiftDropList.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using ENUM_GIFTTYPE = GiftCouponConfig::ENUM_GIFTTYPE;

HandlerGiftCoupon& gifts() {
    return *HandlerGiftCoupon::getInstance();
}

/// The gift shop sells for these.
int64_t giftPoints() {
    return HandlerRole::getInstance()->getBalance(money_type::PeachHouseCoin);
}

} // namespace

bool PanelGiftCoupon::postAttachedFromXml() {
    m_RLTime = bind<RichLabel>("m_PanelGiftContent/m_RLTime");
    m_LblScores = bind<RichLabel>("m_PanelGiftContent/m_Panel_Scores/m_LblScores");
    m_LblPoint = bind<RichLabel>("m_PanelGiftContent/m_PicGiftPoint/m_LblPoint");
    m_BtnDrop = bindButton("m_PanelGiftContent/m_BtnDrop", &PanelGiftCoupon::onBtnDropClicked);
    m_BtnRank = bindButton("m_PanelGiftContent/m_BtnRank", &PanelGiftCoupon::onBtnRankClicked);
    bindButton("m_PanelGiftContent/m_ButtonHelp", &PanelGiftCoupon::onBtnHelpClicked);
    m_BtnGiftShop = bindButton("m_PanelGiftContent/m_BtnGiftShop", &PanelGiftCoupon::onBtnGiftShopClicked);
    bindGiftButtons(m_coupons, "m_PanelGiftCoupon/m_BtnGift_#0", &PanelGiftCoupon::onBtnViewGiftCouponClicked);
    bindGiftButtons(m_boxes, "m_PanelGiftBox/m_BtnGiftBox_#0", &PanelGiftCoupon::onBtnViewGiftBoxClicked);

    // Four gift events share one handler that redraws everything, so it need not know which of
    // them arrived.
    for (const auto* name :
         {&HandlerGiftCouponEvent::ACT_GIFT_MAIN_INFO, &HandlerGiftCouponEvent::ACT_GIFT_ITEM_USE,
          &HandlerGiftCouponEvent::ACT_GIFT_BOX_EXCHANGE, &HandlerGiftCouponEvent::ACT_GIFT_ITEM_CHANGE})
        m_handlerEvents.listen(gifts(), *name, &PanelGiftCoupon::onMainInfo);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelGiftCoupon::onRoleInfoUpdate);
    return true;
}

void PanelGiftCoupon::bindGiftButtons(GiftButtons& buttons, std::string_view pathPattern,
                                      void (PanelGiftCoupon::*onClicked)(const Button&)) {
    // Layout names count from 1 and the array from 0: for the coupons, index 0 binds
    // "m_PanelGiftCoupon/m_BtnGift_1" and index 4 the one ending in 5.
    for (int index = 0; index < kButtonsPerKind; ++index) {
        const std::string path = formatText(pathPattern, index + 1);
        GiftButton& gift = buttons[index];
        gift.button = bind<Button>(path);
        // The button and the handler pointer are captured by value, because the loop's reference
        // and the parameter are gone by the time of a click.
        m_handlerEvents.listen(*gift.button, ButtonEvent::BUTTON_CLICKED,
                               [this, onClicked, button = gift.button] { (this->*onClicked)(*button); });
        gift.icon = bind<Picture>(path + "/m_PicIcon");
        gift.count = bind<RichLabel>(path + "/m_RichLabel");
    }
}

void PanelGiftCoupon::enterTab(TAB_ID /*tab*/) {
    enterView();
}

// Updates the countdown first, so the pass on which the time runs out has drawn the ended state
// before it returns false.
bool PanelGiftCoupon::tick() {
    updateCD();
    return isEventRunning();
}

void PanelGiftCoupon::enterView() {
    initUI();
    updtaUIData();
}

void PanelGiftCoupon::initUI() {
    showFaces(m_coupons, ENUM_GIFTTYPE::Certificate);
    showFaces(m_boxes, ENUM_GIFTTYPE::Box);
}

void PanelGiftCoupon::showFaces(GiftButtons& buttons, ENUM_GIFTTYPE type) {
    const auto rows = GiftCouponConfig::getInstance()->getGiftInfoByType(type);
    // Stops at the shorter of the two lists: with three rows, buttons 4 and 5 keep the icon and
    // tag they had; with seven, the last two rows get no button.
    for (size_t index = 0; index < buttons.size() && index < rows.size(); ++index) {
        buttons[index].icon->setPieceInfo(rows[index].icon);
        buttons[index].button->setTag(rows[index].typeId);
    }
}

void PanelGiftCoupon::updtaUIData() {
    const bool rankingOpen = gifts().isGiftRankRewardOpen(0);
    m_BtnRank->setVisible(rankingOpen);
    m_BtnDrop->setVisible(rankingOpen);
    m_LblScores->setText(formatText("#0", m_ranking.selfScore));
    showGiftPoints();
}

void PanelGiftCoupon::showCounts(const GiftButtons& buttons) {
    for (const GiftButton& gift : buttons)
        gift.count->setText(formatText("#0", gifts().getGiftItemCount(gift.button->getTag())));
}

void PanelGiftCoupon::updtaGiftBox() {
    showCounts(m_boxes);
}

void PanelGiftCoupon::updtaGiftCoupon() {
    showCounts(m_coupons);
}

// Both tests must hold: a start flag of exactly 1, and time left. A flag still at 1 with 0 left
// counts as ended.
bool PanelGiftCoupon::isEventRunning() const {
    return gifts().isGiftCouponStart(0) == 1 && gifts().getRemainGiftCouponEndTime() > 0;
}

void PanelGiftCoupon::updateCD() {
    if (isEventRunning()) {
        m_BtnGiftShop->setTip({});
        m_BtnGiftShop->setEnabled(true);
        m_RLTime->setText(
            trMarkup("ACTIV_GIFT_TIME_#0", TimeUtil::getTimeDurationStringHMS(gifts().getRemainGiftCouponEndTime())));
        return;
    }
    // The running branch leaves the ranking and drop buttons alone; once the event is over, this
    // asks again whether the ranking is open and shows or hides them to match.
    updtaUIData();
    m_RLTime->setText(trMarkup("GIFT_ACTIVE_END"));
    m_BtnGiftShop->setTip(tr("GIFT_COUPON_SHOP_NO_OPEN"));
    m_BtnGiftShop->setEnabled(false);
}

void PanelGiftCoupon::updtaAllUIData() {
    updtaUIData();
    updtaGiftBox();
    updtaGiftCoupon();
    updateCD();
}

void PanelGiftCoupon::showGiftPoints() {
    m_LblPoint->setText(formatText("#0", giftPoints()));
}

void PanelGiftCoupon::onMainInfo() {
    // Must precede the redraw, since updtaUIData prints the score from this copy and not from the
    // handler.
    m_ranking = gifts().getRanking(0);
    updtaAllUIData();
}

void PanelGiftCoupon::onRoleInfoUpdate() {
    showGiftPoints();
}

void PanelGiftCoupon::onBtnViewGiftCouponClicked(const Button& button) {
    showGiftBox(button.getTag());
}

void PanelGiftCoupon::onBtnViewGiftBoxClicked(const Button& button) {
    showGiftBox(button.getTag());
}

void PanelGiftCoupon::showGiftBox(int typeId) {
    MsgBoxGiftBox* box = MsgBoxGiftBox::getInstance();
    box->showModal();
    box->setupUi(typeId);
}

void PanelGiftCoupon::onBtnDropClicked() {
    MsgBoxGiftDropList* box = MsgBoxGiftDropList::getInstance();
    box->showModal();
    box->setupUi();
}

void PanelGiftCoupon::onBtnRankClicked() {
    for (int ranking = 0; ranking < HandlerGiftCoupon::kRankingCount; ++ranking)
        HandlerGiftCoupon::requestGiftRankCfg(ranking);
    MsgBoxGiftRankList::getInstance()->showModal();
}

void PanelGiftCoupon::onBtnHelpClicked() {
    MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::GiftBox);
}

void PanelGiftCoupon::onBtnGiftShopClicked() {
    // Tested again at the click, because the button's enabled state dates from the last updateCD
    // and the time may have run out since.
    if (isEventRunning()) {
        MsgBoxPeachHouseShop::getInstance()->showModal();
        return;
    }
    notice("GIFT_COUPON_SHOP_NO_OPEN");
}

} // namespace qf
