/*
 * Lists the recharge awards and collects all reached ones with a single button. The list is
 * rebuilt on each LVAWARDLIST_UPDATE from HandlerRecharge, and that same pass decides whether the
 * button, its hint and the store's flag are lit. Collecting checks the room for cards and heroes
 * first, then sends one request.
 */
#include "game/shop/view/MsgBoxRechargeBenefit.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/view/ScreenMgr.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/PanelMall.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {

bool MsgBoxRechargeBenefit::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxRechargeBenefit::closeModal);
    m_rows.bind(*this, "m_List/m_PanelItem");
    m_BtnAll = bindButton("m_BtnAll", &MsgBoxRechargeBenefit::onBtnGetAll);
    // The hint is a child of the button, so the button has to be bound first.
    m_PicAwardHint = m_BtnAll->bind<Picture>("m_PicAwardHint");
    m_PicAwardHint->setVisible(false);
    HandlerRecharge::getInstance()->registerEvent(HandlerRechargeEvent::LVAWARDLIST_UPDATE, this,
                                                  &MsgBoxRechargeBenefit::onAwardListUpdate);
    return true;
}

// Row 0 is the first-recharge award, which the recharge page shows; the others are listed, received or not. Only a
// row that shows its state can be collected, and so light the button, its hint and the store's.
void MsgBoxRechargeBenefit::onAwardListUpdate() {
    if (!ScreenMgr::getInstance()->getScreen<ScreenMall>()) {
        m_rows.clear();
        return;
    }
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    const size_t rows = store.getRechargeAwards().size();
    // The size is unsigned, so 0 - 1 would wrap to a huge count; no awards gives no rows.
    m_rows.fit(rows > 0 ? rows - 1 : 0);
    bool canCollect = false;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // Row 0 shows award 1: four awards make three rows, for awards 1 to 3.
        m_rows[row].updateData(static_cast<int32_t>(row + 1));
        canCollect = canCollect || m_rows[row].isReached();
    }
    m_BtnAll->setEnabled(canCollect);
    m_PicAwardHint->setVisible(canCollect);
    store.setTotalRechargeBenefit(canCollect);
}

void MsgBoxRechargeBenefit::onBtnGetAll() {
    const HandlerRecharge& store = *HandlerRecharge::getInstance();
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    const int cards = store.getCanCollectRewardCountByType(ERewardItemType::Card);
    const int heroes = store.getCanCollectRewardCountByType(ERewardItemType::Hero);
    // The request takes everything at once, so one failed check, for cards or for heroes, holds
    // back the whole collection. A kind with nothing to collect is not checked.
    if ((cards > 0 && bags.checkMaxCardNum(cards)) || (heroes > 0 && bags.checkMaxHeroNum(heroes)))
        return;
    HandlerRecharge::getAllRechargeAward();
}

} // namespace qf
