/*
 * Lists the goods of the points shop and carries a purchase from the button to the server. The box
 * fills its lines from the shop items that HandlerActivity holds, on opening and again at each
 * list or purchase event. A line keeps its own copy of the goods and its position; its button
 * leads through the payment step, a bag check and a question to a request that names the position
 * alone. A refresh can refill a line between these steps, so the goods held at the press are
 * compared with the line's before going on.
 */
#include "game/activity/view/MsgBoxGambleShop.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/gem/model/HandlerGem.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

using enum ERewardItemType;

// The shop item's price takes the place of #0, so a price of 50 shows as the points image followed
// by 50.
constexpr std::string_view kPrice = R"(<image id="turntable_points" scale="0.8" />   #0)";

/// Goods that are things rather than amounts: their name shows, with the count beside it.
constexpr ERewardItemType kNamedGoods[] = {
    Card,      CardPiece,      HeroPiece,    Hero,          DungeonMaterial, Gem,           GemChip,
    GemPiece,  UniversalPiece, Materia,      Equipment,     Artifact,        ArtifactPiece, ArtifactScore,
    PvpTicket, MonopolyTicket, MonopolyCoin, MonopolyMoney, MonopolyProp,    CardVariant,   HeroVariant};

/// True when the bag that the goods go to is full; the check has told the player.
bool isBagFull(ERewardItemType kind) {
    // Kinds that are not listed here have no bag to check and count as not full.
    switch (kind) {
    case Card:
    case Hero: return HandlerCardsInfo::getInstance()->checkMaxCardNum(1);
    case Gem:
    case GemChip:
    case GemPiece:
    case UniversalPiece: return HandlerGem::getInstance()->checkGemBagLimit(1);
    case Artifact: return HandlerCardsInfo::getInstance()->checkMaxArtifactNum(1);
    default: return false;
    }
}

} // namespace

bool PanelGambleShopItem::postAttachedFromXml() {
    m_LblItemName = bind<RichLabel>("m_LblItemName");
    m_LblItemNum = bind<RichLabel>("m_LblItemNum");
    m_PicDiscount = bind<Picture>("m_PicDiscount");
    m_BtnCardHead = bind<ButtonReward>("m_BtnCardHead");
    // This button of the layout is bound only to be hidden; m_Btn below is the one that buys.
    bind<Button>("m_BtnItem")->setVisible(false);
    m_Btn = bindButton("m_Btn", &PanelGambleShopItem::onBtnBuy);
    return true;
}

void PanelGambleShopItem::setupUi(const GambleShopItem& item, int32_t position) {
    // The line copies the goods, so they stay readable after the handler's list has changed.
    m_item = item;
    m_position = position;
    m_Btn->setText(formatText(kPrice, item.price));
    m_PicDiscount->setVisible(false);
    const RewardItem& reward = item.reward;
    m_BtnCardHead->setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = false});
    // Three pieces of a gem show the gem's name with "X 3" beside it, while 500 of an amount shows
    // just "500" as the name. The number label is then emptied, since a refill may find a count
    // left from other goods.
    if (std::ranges::find(kNamedGoods, reward.kind) != std::end(kNamedGoods)) {
        m_LblItemNum->setText(formatText("X #0", reward.count));
        m_LblItemName->setText(DefineConfig::getRewardNameByKey(reward.kind, reward.id));
    } else {
        m_LblItemNum->setText({});
        m_LblItemName->setText(std::to_string(reward.count));
    }
}

void PanelGambleShopItem::onBtnBuy() {
    // The goods are held at the press, and the price comes from that held copy; onPaid and the
    // question later compare the line against it.
    pay(money_type::GambleScore, m_asked.hold(m_item).price, {this, &PanelGambleShopItem::onPaid});
}

// The server buys by position: a yes buys only while the line still offers the goods that the question priced.
void PanelGambleShopItem::onPaid() {
    // The comparison comes first, so a line that has changed ends here without a bag message about
    // goods the player did not pick.
    if (!m_asked.isStillShown(m_item) || isBagFull(m_item.reward.kind))
        return;
    confirm(trMarkup("GAMBLE_SHOP_MAIN_BUY_CONFIRM_#0", m_item.price),
            {this, [this] {
                 // A list event may run setupUi on this line while the question is open, which
                 // replaces m_item and m_position, so the check in onPaid does not cover this
                 // moment.
                 if (m_asked.isStillShown(m_item))
                     HandlerActivity::getInstance()->requestGambleShopBuy(m_position);
             }});
}

bool MsgBoxGambleShop::postAttachedFromXml() {
    bindButton("m_Panel/m_BtnClose", &MsgBoxGambleShop::closeModal);
    m_lines.bind(*this, "m_Panel/m_GridList/m_Panel0");
    m_lines.shrinkFromFront();
    return true;
}

void MsgBoxGambleShop::onShow() {
    HandlerActivity& activity = *HandlerActivity::getInstance();
    // A purchase changes what the shop offers and what the player holds: show the goods afresh.
    whileShown().listen(activity, {HandlerActivityEvent::GAMBLE_SHOP_LIST, HandlerActivityEvent::GAMBLE_SHOP_BUY},
                        &MsgBoxGambleShop::setupUi);
    // The listeners are in place before this request, and the fill below does not wait for its
    // answer.
    activity.requestGambleShopList();
    setupUi();
}

void MsgBoxGambleShop::setupUi() {
    const std::vector<GambleShopItem>& goods = HandlerActivity::getInstance()->getGamble().shopItems;
    // The lines are fitted to the goods before the loop indexes them. Each line's position is its
    // index in shopItems, counted from 0, and goes back to the server with the purchase.
    m_lines.fit(goods.size());
    for (size_t position = 0; position < goods.size(); ++position)
        m_lines[position].setupUi(goods[position], static_cast<int32_t>(position));
}

} // namespace qf
