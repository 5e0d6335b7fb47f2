/*
 * Sells hero pieces for sky-gate score. A shown box asks the handler for the shop state, and the
 * answer fills the score, the cells and the update hour. A tap on a cell's exchange button opens
 * the purchase box; a confirmed answer becomes a BTN_CLICK with the cell's index, which the shop
 * box turns into a buy request. A successful purchase changes nothing on screen by itself, because
 * the cells are redrawn only from a shop state.
 */
#include "game/tower/view/MsgBoxSkyGateExchange.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerSkyGate& skyGate() {
    return *HandlerSkyGate::getInstance();
}

// The goods are numbered in one run across two groups. The sizes bound the place used to index the
// arrays of the matching group in the shop message, so they must not exceed the lengths of those
// arrays.
constexpr int kFirstGroupSize = 3;
constexpr int kSecondGroupSize = 7;
constexpr int kNumGoods = kFirstGroupSize + kSecondGroupSize;
constexpr int kFullRate = 100;

using BuyResult = MsgZetaPieceShopBuyRes::Result;
// These are translation keys, not finished texts: onPieceShopBuy looks one up by result and passes
// it to trMarkup.
constexpr ResultText<BuyResult> kBuyRefusals[] = {
    {BuyResult::NotEnoughScore, "tian guan ji fen bu zu"},
    {BuyResult::AlreadyBought, "yi jing gou mai guo"},
    {BuyResult::NoSuchGoods, "wu ci shang ping"},
    {BuyResult::NoSuchPiece, "wu ci sui pian"},
};

// Builds the hero from its definition and the player's current level. Callers must check the
// result and leave the hero unused when it is false.
bool makeHero(HeroData& hero, int heroId) {
    return hero.initWithHeroDefId(heroId, HandlerRole::getInstance()->getLevel());
}

} // namespace

bool PanelSkyGateBuff::postAttachedFromXml() {
    m_LblMoney = bind<RichLabel>("m_LblMoney");
    m_PicItem = bind<Picture>("m_PicItem");
    m_LblCurPrice1 = bind<RichLabel>("m_LblCurPrice1");
    m_Button = bindButton("m_Button", [this] { dispatchEvent(PanelSkyGateBuffEvent::BTN_CLICK, {.index = m_index}); });
    return true;
}

void PanelSkyGateBuff::setDes(std::string_view text) {
    m_LblMoney->setText(text);
}

void PanelSkyGateBuff::setIcon(std::string_view pieceId) {
    m_PicItem->setPieceInfo(pieceId);
}

void PanelSkyGateBuff::setScore(int score) {
    m_LblCurPrice1->setInt(score);
}

void PanelSkyGateBuff::setBtnEnable(bool enabled) {
    m_Button->setEnabled(enabled);
}

bool PanelSkyGateExItem::postAttachedFromXml() {
    m_LblCost = bind<RichLabel>("m_PicBattlesLeft/m_LblCost");
    m_BtnExchange = bindButton("m_BtnExchange", &PanelSkyGateExItem::onExBtn);
    m_LblVipTitle = bind<RichLabel>("m_LblVipTitle");
    m_BtnHeroPiece = bindButton<ButtonHeroHeadPiece>("m_BtnHeroPiece", &PanelSkyGateExItem::onHeroBtnClick);
    m_PicDiscount = bind<Picture>("m_PicDiscount");
    m_LblDiscount = bind<RichLabel>("m_PicDiscount/m_LblDiscount");
    m_LblCount = bind<RichLabel>("m_LblCount");
    return true;
}

// The id and the count are kept as well as shown, since onExBtn hands both to the purchase box and
// onHeroBtnClick builds the hero again from the id.
void PanelSkyGateExItem::setPieceId(int heroId, int count) {
    m_heroId = heroId;
    m_count = count;
    HeroData hero;
    if (!makeHero(hero, heroId))
        return;
    m_BtnHeroPiece->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
    m_LblVipTitle->setText(hero.m_sName);
    m_LblCount->setText(formatText("x#0", count));
    setEnabled(heroId > 0);
}

// Sold out takes precedence over a discount, as both use the same badge. For goods on sale, a rate
// of 80 shows a discount of 20 and a green price, while 0 and 100 show no badge and a white price.
// The price is kept for the purchase box.
void PanelSkyGateExItem::setBuyCost(int price, int rate, bool soldOut) {
    m_price = price;
    m_LblCost->setInt(price);
    m_BtnExchange->setEnabled(!soldOut);
    if (soldOut) {
        m_PicDiscount->setVisible(true);
        m_LblDiscount->setText(tr("MTLM_MALL_ITEM_SOLD_OUT"));
        // The hero can still be looked at.
        m_BtnHeroPiece->setEnabled(true);
    } else if (rate > 0 && rate < kFullRate) {
        m_PicDiscount->setVisible(true);
        // The message carries the share of the price to pay, but the badge names the part taken
        // off: 100 - 70 gives 30.
        m_LblDiscount->setText(tr("MSGE_SHOP_ITEM_DISCOUNT_#0", kFullRate - rate));
        m_LblCost->setTextColorStyle("cs_GreenTxt");
    } else {
        m_PicDiscount->setVisible(false);
        m_LblCost->setTextColorStyle("cs_White");
    }
}

void PanelSkyGateExItem::onExBtn() {
    // One answer an opening: a box closed by the back key takes its registration with it.
    m_confirm.clear();
    MsgBoxBuyPiece& box = *MsgBoxBuyPiece::getInstance();
    // The purchase box is a single shared instance, so the cell listens to it just for this
    // opening and not from the time it is bound.
    m_confirm.listen(box, MsgBoxBuyPieceEvent::MSGBOXBUYPIECE_CONFIRM, &PanelSkyGateExItem::onBuyConfirm);
    box.setupUi(m_heroId, m_count, true, m_price);
    box.showModal();
}

void PanelSkyGateExItem::onBuyConfirm(const MsgBoxBuyPieceEvent& event) {
    // Either answer ends the registration; a refusal goes no further than this.
    m_confirm.clear();
    if (event.confirmed)
        dispatchEvent(PanelSkyGateBuffEvent::BTN_CLICK, {.index = m_index});
}

void PanelSkyGateExItem::onHeroBtnClick() {
    HeroData hero;
    if (makeHero(hero, m_heroId))
        MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_VIEW});
}

// Turns a running goods number into a group and a place inside it. Number 2 gives group size 3 and
// place 2, number 5 gives group size 7 and place 5 - 3 = 2, and 10 or a negative number gives
// place -1.
MsgBoxSkyGateExchange::ItemPlace MsgBoxSkyGateExchange::getRealItemIndex(int goods) {
    if (goods >= 0 && goods < kFirstGroupSize)
        return {kFirstGroupSize, goods};
    if (goods >= kFirstGroupSize && goods < kNumGoods)
        return {kSecondGroupSize, goods - kFirstGroupSize};
    return {kNumGoods, -1};
}

int MsgBoxSkyGateExchange::rateOf(const MsgZetaPieceShopStatRes& shop, int place) {
    // The sign is tested before the cast, because -1 as a size_t would become the largest index.
    return place < 0 ? 0 : shop.discounts.ItemAt(static_cast<size_t>(place));
}

bool MsgBoxSkyGateExchange::postAttachedFromXml() {
    m_LblScore = bind<RichLabel>("m_LblScore");
    bindButton("m_BtnReturn", &MsgBoxSkyGateExchange::closeModal);
    bindButton("m_Btn",
               [] { HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::SkyGateShopRefresh, 0); });
    m_TimeLbl1 = bind<RichLabel>("m_TimeLbl1");
    for (int index = 0; index < kNumCells; ++index) {
        m_items[index] = bind<PanelSkyGateExItem>(formatText("m_List/m_PanelItem#0", index));
        // The cell sends this index back with its click. All cells share one handler, which has no
        // other way to tell them apart.
        m_items[index]->setIndex(index);
        m_handlerEvents.listen(*m_items[index], PanelSkyGateBuffEvent::BTN_CLICK, &MsgBoxSkyGateExchange::onExchange);
    }
    HandlerSkyGate& handler = skyGate();
    // These registrations are made once, at binding, and not at each showing, so a shop state that
    // arrives while the box is closed still fills the cells.
    m_handlerEvents.listen(handler, HandlerSkyGateEvent::SKYGATE_PIECESHOPINFO,
                           &MsgBoxSkyGateExchange::onPieceShopInfo);
    m_handlerEvents.listen(handler, HandlerSkyGateEvent::SKYGATE_PIECESHOPREFRESH, [] {});
    m_handlerEvents.listen(handler, HandlerSkyGateEvent::SKYGATE_PIECESHOPBUYRES,
                           &MsgBoxSkyGateExchange::onPieceShopBuy);
    return true;
}

void MsgBoxSkyGateExchange::onShow() {
    HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_SKY_GATE);
    // Whoever opens it, the goods and the score are asked for afresh; until then the last ones show.
    skyGate().requestPieceShopStat();
}

// The index is the running goods number, not the place inside a group: the last of the four cells
// sends 3, though its goods are the first of the second group.
void MsgBoxSkyGateExchange::onExchange(const PanelSkyGateBuffEvent& event) {
    m_buyIndex = event.index;
    skyGate().requestPieceShopBuy(event.index);
}

void MsgBoxSkyGateExchange::onPieceShopInfo(const HandlerSkyGateEvent& event) {
    m_shopState = event.m_pieceShop;
    m_shownScore = m_shopState.score;
    m_LblScore->setInt(m_shownScore);
    m_LblScore->setTip(tr("tian guan ji fen: #0", m_shownScore));
    for (int index = 0; index < kNumCells; ++index) {
        PanelSkyGateExItem& cell = *m_items[index];
        const ItemPlace place = getRealItemIndex(index);
        cell.setVisible(place.place >= 0);
        // With four cells every index has a place; the check matters once there are more cells
        // than the ten goods, where place -1 would index the arrays out of range.
        if (place.place < 0)
            continue;
        // The generic parameter lets one body fill a cell from either group, as long as both name
        // their arrays alike.
        const auto fill = [&](const auto& group) {
            cell.setPieceId(group.pieceIds[place.place], group.pieceCounts[place.place]);
            cell.setBuyCost(group.piecePrices[place.place], rateOf(m_shopState, place.place),
                            group.pieceSoldOut[place.place] != 0);
        };
        // The group size doubles as the group's identity, which works only while the two sizes
        // differ.
        if (place.groupSize == kFirstGroupSize)
            fill(m_shopState.goods);
        else
            fill(m_shopState.extraGoods);
    }
    const int hour = TimeUtil::getLocalTimeZoneOffset(0, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    // The hour is put in front of fixed minutes, so 8 reads as 8:00.
    m_TimeLbl1->setText(tr("SKY_GATE_UPDATE_TIME_#0", formatText("#0:00", hour)));
}

void MsgBoxSkyGateExchange::onPieceShopBuy(const HandlerSkyGateEvent& event) {
    const BuyResult result = event.m_pieceShopBuyRes.result;
    if (result == BuyResult::Ok)
        return; // the new score and the sold-out badge come with the next shop state
    // A code without a text of its own still tells the player that the purchase failed, in an empty tip.
    const std::string_view key = findResultKey(kBuyRefusals, result);
    noticeText(key.empty() ? std::string{} : trMarkup(key), {.slideIn = false});
}

} // namespace qf
