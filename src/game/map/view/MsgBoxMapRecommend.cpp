/*
 * Shows a map's guide from MapPassRecommendConfig and sells the pack that goes with it.
 * enterRecommend chooses the map and builds the pages; onShow then asks for the shop's state, and
 * each update that arrives while the box is open redraws the price and the button. Only the map's
 * id is kept, and findGuide looks the entry up anew.
 */
#include "game/map/view/MsgBoxMapRecommend.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringConfig.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/PanelRecommend.h"
#include "game/map/view/PanelWorld.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ScrollContainer.h"

namespace qf {
namespace {

/// Each page stands this far right of its place in the page grid.
constexpr float kPageOffsetX = 1;

} // namespace

bool MsgBoxMapRecommend::postAttachedFromXml() {
    m_ScrollContainer = bind<ScrollContainer>("m_ScrollContainer");
    m_pages.bind(*this, "m_PanelRecommendTemplate");
    m_PanelPack = bind("m_PanelPack");
    m_goods.bind(*this, "m_LstPack/m_BtnHead0");
    m_PicBuyYet = bind("m_PicBuyYet");
    m_PicBuyYet->setVisible(false);
    m_BtnBuy = bindButton("m_BtnBuy", &MsgBoxMapRecommend::onBtnBuyClicked);
    bindButton("m_BtnClose", &MsgBoxMapRecommend::closeModal);
    return true;
}

const MsgBoxMapRecommend::Guide* MsgBoxMapRecommend::findGuide() const {
    return MapPassRecommendConfig::getInstance()->getMapRecommendByMapId(m_mapId);
}

bool MsgBoxMapRecommend::enterRecommend(int32_t mapId, int32_t cardDefId) {
    // The exchange hands back the old id while storing the new one, so the pages are rebuilt only
    // for a different map. onGameReset sets the id to 0, which makes the next map count as
    // different.
    const bool isOtherMap = std::exchange(m_mapId, mapId) != mapId;
    const Guide* guide = findGuide();
    // Also for the map already current: its pages are another map's, so the box must not be shown.
    if (!guide) {
        closeModal();
        return false;
    }
    if (isOtherMap)
        insertRecommend(*guide);
    scrollToCard(cardDefId);
    updateUi();
    return true;
}

void MsgBoxMapRecommend::insertRecommend(const Guide& guide) {
    const Vector3 page = m_ScrollContainer->getPageSize();
    m_pages.clear();
    m_goods.clear();
    // Grows by one page width for each entry shown. With pages 600 wide, three entries stand 1,
    // 601 and 1201 right of the sample and leave 1800 here, so the content becomes 1200 plus the
    // container's width.
    float left = 0;
    for (const auto& entry : guide.items) {
        if (entry.show) {
            PanelRecommend& panel = m_pages.append();
            panel.setPosition(m_pages.getSample().getPosition() + Vector3{left + kPageOffsetX, 0, 0});
            panel.setupUi(entry, guide.mapid);
            left += page.x;
        }
        // Independent of the test above: an entry can be a page, part of the pack, both or
        // neither.
        if (entry.pack)
            m_goods.append().setData({.type = entry.itemtype, .count = entry.itemnum, .id = entry.defid});
    }
    m_PanelPack->setVisible(!m_goods.empty());
    // With room for the last page to reach the left edge.
    m_ScrollContainer->setContentSize(std::max(left - page.x, 0.f) + m_ScrollContainer->getWidth(), page.y);
}

void MsgBoxMapRecommend::scrollToCard(int32_t cardDefId) {
    int page = 0;
    // Runs backwards so that the first match wins: for the cards 5, 7, 7 and a wanted 7 it ends on
    // page 1. Without a match the page stays 0.
    for (size_t index = m_pages.size(); index-- > 0;) {
        if (m_pages[index].getCardDefId() == cardDefId)
            page = static_cast<int>(index);
    }
    if (page != m_ScrollContainer->getPageIndexX())
        m_ScrollContainer->scrollToPageX(page);
}

void MsgBoxMapRecommend::updateUi() {
    const Guide* guide = findGuide();
    if (!guide)
        return;
    // Too little cash changes only the colour of the price. The button is disabled by a sold-out
    // pack, not by this.
    const bool canAfford = HandlerRole::getInstance()->getCash() >= guide->moneynum;
    m_BtnBuy->setText(tr("MAP_RECOMMEND_BUY_TEXT", StringConfig::getPieceByMoneyType(guide->moneytype), guide->moneynum,
                         canAfford ? "cs_yellowTxt" : "cs_RedColor"));
    m_BtnBuy->setEnabled(!guide->isSoldOut());
    m_PicBuyYet->setVisible(guide->isSoldOut());
}

void MsgBoxMapRecommend::onBtnBuyClicked() {
    const Guide* guide = findGuide();
    if (!guide)
        return;
    if (guide->isSoldOut())
        return alert(tr("MAP_RECOMMEND_RES_FAIL_NOBUYCOUNT"));
    const auto buyIfThereIsRoom = [this, guide] {
        const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
        // Until the answer, which refreshes the button, a second tap would buy the pack again.
        if (!bags.checkMaxCardNum(guide->countInPack(ERewardItemType::Card)) &&
            !bags.checkMaxHeroNum(guide->countInPack(ERewardItemType::Hero)) &&
            HandlerMap::getInstance()->requestMapShopBuy(guide->mapid))
            m_BtnBuy->setEnabled(false);
    };
    // The room in the bags is checked inside the callback, so the request to buy goes out only
    // when pay calls it.
    pay(money_type::Cash, guide->moneynum, {this, buyIfThereIsRoom}, {.confirm = false});
}

void MsgBoxMapRecommend::onShow() {
    HandlerMap& campaign = *HandlerMap::getInstance();
    whileShown().listen(campaign, HandlerMapEvent::MAP_RECOMMEND_UPDATE, &MsgBoxMapRecommend::updateUi);
    // Takes back the hint that a lost campaign fight set in MsgBoxCombatResult::offerGuide.
    campaign.m_guideHint = false;
    campaign.requestMapShopInfo();
}

void MsgBoxMapRecommend::onClose() {
    // The world panel need not exist when the box closes.
    if (PanelWorld* world = PanelWorld::getInstance())
        world->updateUi();
}

} // namespace qf
