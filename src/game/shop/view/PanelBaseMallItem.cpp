/*
 * Shows one entry of a shop list in a cell and takes the player through buying it. setItemIndex
 * clears the cell and draws the entry at that index; entry() looks it up anew each time, since the
 * list belongs to the shop and can change. A click on the buy button stores the offer in m_asked,
 * which is compared again after the piece box, before the price question and after its yes. The
 * purchase itself is left to buyItemWithIndex.
 */
#include "game/shop/view/PanelBaseMallItem.h"

#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

using enum ERewardItemType;

/// How a cell shows its goods: as an amount of a currency, as an icon, or on a reward button.
enum class GoodsLook { Currency, Icon, Reward };

struct Goods {
    ERewardItemType kind;
    std::string_view nameKey; ///< Empty: the definition's name.
    std::string_view picture; ///< Empty: the definition's, or none.
    GoodsLook look;
    bool isPiece = false; ///< "name(pieces)"
};

constexpr std::string_view kCellBackground = "shop_itembg_01";
constexpr std::string_view kHeroBackground = "shop_itembg_02";

// One row for each kind of goods, found by kind, so the order of the rows has no effect. Three
// sources fill a cell: the row's own text, the reward definitions for what it leaves empty, and a
// supplied face when those have nothing either.
constexpr Goods kGoods[] = {
    {Gold, "Gold", "lobby_icon_a27", GoodsLook::Currency},
    {Cash, "Cash", "lobby_icon_a84", GoodsLook::Icon},
    {Card, {}, {}, GoodsLook::Reward},
    {CardVariant, {}, {}, GoodsLook::Reward},
    {Experience, "exp", "lobby_icon_a123", GoodsLook::Icon},
    {Scroll, "Scroll", "lobby_icon_a167", GoodsLook::Icon},
    {Vip, "VIP #0 days", "formal_icon_a029", GoodsLook::Icon},
    {Honor, "Honor", "lobby_icon_a165", GoodsLook::Currency},
    {CardPiece, {}, {}, GoodsLook::Reward, true},
    {HeroPiece, {}, kHeroBackground, GoodsLook::Reward, true},
    {Hero, {}, kHeroBackground, GoodsLook::Reward},
    {HeroVariant, {}, kHeroBackground, GoodsLook::Reward},
    {ScrollFragment, "ScrollFragment x#0", "lobby_icon_a115", GoodsLook::Icon},
    {Energy, "Energy", "formal_icon_a119", GoodsLook::Icon},
    {DungeonMaterial, {}, {}, GoodsLook::Reward},
    {Materia, {}, {}, GoodsLook::Icon},
    {Equipment, {}, {}, GoodsLook::Icon},
    {GuildPoint, "LEGION_POINT", "juntuan_icon_01", GoodsLook::Currency},
    {Artifact, {}, {}, GoodsLook::Reward},
    {ArtifactPiece, {}, {}, GoodsLook::Reward, true},
    {ArtifactScore, {}, {}, GoodsLook::Icon},
    {PvpTicket, {}, {}, GoodsLook::Currency},
    {MonopolyTicket, {}, {}, GoodsLook::Currency},
    {MonopolyCoin, {}, {}, GoodsLook::Currency},
    {MonopolyMoney, {}, {}, GoodsLook::Currency},
    {MonopolyProp, {}, {}, GoodsLook::Currency},
};

/// Of a definition; the reward table's name for the kinds that have no definitions.
std::string nameOf(const Goods& goods, const SECRET_SHOP_SLOT_EX_tag& entry) {
    if (goods.kind == Vip)
        return trMarkup(goods.nameKey, entry.count);
    if (goods.kind == ScrollFragment)
        return tr(goods.nameKey); // its amount shows beside it
    if (!goods.nameKey.empty())
        return tr(goods.nameKey);
    std::string name = RewardKinds::getInstance()->getName(goods.kind, entry.itemId);
    if (const auto face = RewardFaces::getInstance()->findSupplied(goods.kind, entry.itemId); name.empty() && face)
        name = face->name;
    return goods.isPiece ? formatText("#0(#1)", name, tr("sui pian")) : name;
}

/// What is charged: the server takes off the discount.
int64_t chargedPrice(const SECRET_SHOP_SLOT_EX_tag& entry) {
    // Widening the price to 64 bits before the multiplication keeps a large price from overflowing
    // a narrower type; the division then drops any fraction, so the result is rounded down.
    return entry.isDiscounted() ? int64_t{entry.price} * entry.payPercent / SECRET_SHOP_SLOT_EX_tag::kFullPrice
                                : entry.price;
}

} // namespace

bool PanelBaseMallItem::postAttachedFromXml() {
    m_Btn = bindButton("m_Btn", &PanelBaseMallItem::onBtnBuy);
    m_Picture = m_Btn->bind<Picture>("m_Picture");
    m_BtnItem = bind<Button>("m_BtnItem");
    m_PicItem = m_BtnItem->bind<Picture>("m_PicItem");
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_BtnCardHead = bindButton<ButtonReward>("m_BtnCardHead", &PanelBaseMallItem::onGoodsClicked);
    m_LblItemNum = bind<RichLabel>("m_LblItemNum");
    m_LblGoldNum = bind<RichLabel>("m_LblGoldNum");
    m_PicBg = bind<Picture>("m_PicBg");
    m_panelDiscountHot = find("m_panelDiscountHot");
    m_PicDiscount = bind<Picture>("m_PicDiscount");
    m_LblDiscount = m_PicDiscount->bind<RichLabel>("m_LblDiscount");
    setEnabled(true);
    return true;
}

// This list has no goods, so entry() yields null and the cell stays blank unless a derived cell
// supplies its own. The static vector gives the returned reference something that outlives the
// call.
const std::vector<SECRET_SHOP_SLOT_EX_tag>& PanelBaseMallItem::getMallItemList() const {
    static const std::vector<SECRET_SHOP_SLOT_EX_tag> kNone;
    return kNone;
}

uint32_t PanelBaseMallItem::getCardViewDisplayMode() const {
    return CardViewMode::Navigate;
}

uint32_t PanelBaseMallItem::getHeroViewDiaplayMode() const {
    return MsgBoxHeroView::MODE_VIEW;
}

void PanelBaseMallItem::onGoodsClicked() {
    // Depends on what showGoods put on the reward button. A missing record, a definition id of 0
    // or a special hero or card opens nothing, and neither does a kind not named here, such as
    // DungeonMaterial.
    switch (m_BtnCardHead->getData().type) {
    case ERewardItemType::Hero:
    case ERewardItemType::HeroVariant:
    case ERewardItemType::HeroPiece:
        if (const HeroData* hero = m_BtnCardHead->getHeroData(); hero && hero->m_nDefId != 0 && !hero->isSpecialHero())
            MsgBoxHeroView::open(*hero, {.mode = getHeroViewDiaplayMode()});
        break;
    case ERewardItemType::Card:
    case ERewardItemType::CardVariant:
    case ERewardItemType::Artifact:
    case ERewardItemType::ArtifactPiece:
    case ERewardItemType::CardPiece:
        if (const CardData* card = m_BtnCardHead->getCardData(); card && card->m_iDefID != 0 && !card->isSpecialCard())
            MsgBoxCardView::open(*card, {.mode = getCardViewDisplayMode()});
        break;
    default: break;
    }
}

const SECRET_SHOP_SLOT_EX_tag* PanelBaseMallItem::entry() const {
    const auto& list = getMallItemList();
    // Null stands for no goods. In a list of six, indexes 0 to 5 find an entry; 6 and -1 do not,
    // and the sign is tested before the cast, which would turn -1 into a huge number. The pointer
    // leads into the shop's list, so it must not be kept while a question is open.
    return m_nItemIndex >= 0 && static_cast<size_t>(m_nItemIndex) < list.size()
               ? &list[static_cast<size_t>(m_nItemIndex)]
               : nullptr;
}

void PanelBaseMallItem::resetLook() {
    // Cells are used again for other goods, so what showGoods switches on in just some cases is
    // switched off here first.
    for (IWindow* hidden :
         {static_cast<IWindow*>(m_PicItem), static_cast<IWindow*>(m_BtnCardHead), static_cast<IWindow*>(m_LblGoldNum),
          m_panelDiscountHot, static_cast<IWindow*>(m_PicDiscount)}) {
        if (hidden)
            hidden->setVisible(false);
    }
    for (IWindow* shown :
         {static_cast<IWindow*>(m_LblItemNum), static_cast<IWindow*>(m_RichLabel), static_cast<IWindow*>(m_BtnItem)})
        shown->setVisible(true);
    m_PicBg->setPieceInfo(kCellBackground);
    m_RichLabel->setText({});
    m_LblItemNum->setText({});
    m_Btn->setText({});
}

void PanelBaseMallItem::setItemIndex(int index) {
    resetLook();
    m_nItemIndex = index;
    if (const SECRET_SHOP_SLOT_EX_tag* goods = entry())
        showGoods(*goods);
}

void PanelBaseMallItem::showGoods(const SECRET_SHOP_SLOT_EX_tag& entry) {
    const auto kind = static_cast<ERewardItemType>(entry.rewardKind);
    std::string name;
    // A kind without a row gets no name or picture, yet its amount, price and sold state are still
    // shown below.
    if (const Goods* goods = findRow(kGoods, &Goods::kind, kind)) {
        name = nameOf(*goods, entry);
        // kHeroBackground in a row selects the cell's background, not an icon, so those rows look
        // up their icon like rows with an empty picture.
        std::string picture = goods->picture.empty() || goods->picture == kHeroBackground
                                  ? RewardKinds::getInstance()->getIcon(kind, entry.itemId)
                                  : std::string(goods->picture);
        if (const auto face = RewardFaces::getInstance()->findSupplied(kind, entry.itemId); picture.empty() && face)
            picture = face->icon;
        if (goods->picture == kHeroBackground)
            m_PicBg->setPieceInfo(kHeroBackground);
        // Currency puts the amount in the gold label, in place of the name and the item amount.
        // Icon adds a picture and keeps both texts. Reward hands kind, id and count to the reward
        // button and has no use for the picture.
        switch (goods->look) {
        case GoodsLook::Currency:
            m_PicItem->setPieceInfo(picture);
            m_PicItem->setVisible(true);
            m_LblGoldNum->setVisible(true);
            m_LblItemNum->setVisible(false);
            m_RichLabel->setVisible(false);
            break;
        case GoodsLook::Icon:
            m_PicItem->setPieceInfo(picture);
            m_PicItem->setVisible(true);
            break;
        case GoodsLook::Reward:
            // The cell opens the detail views itself, with its shop's modes.
            m_BtnCardHead->setData(
                {.type = kind, .count = entry.count, .id = entry.itemId, .notify = true, .showCount = false});
            m_BtnCardHead->setVisible(true);
            break;
        }
    }
    m_RichLabel->setText(name);
    m_BtnItem->setTip(formatText("#0 #1", name, StringUtilEx::formatStringWithComma(int64_t{entry.count})));
    const std::string amount = formatText("x#0", StringUtilEx::formatInt(entry.count));
    // Both labels get the same text, since the look above has settled which of them is visible.
    m_LblItemNum->setText(amount);
    m_LblGoldNum->setText(amount);
    m_Picture->setPieceInfo(StringConfig::getPieceByMoneyType(static_cast<EShopMoney>(entry.moneyType)));
    m_Btn->setText(formatText("X#0", StringUtilEx::formatInt(entry.price)));

    // Sold out and discount share one badge, so the sold case is handled first and returns. The
    // buy button is off, but the reward button stays on so that the goods can still be looked at.
    if (entry.isSold()) {
        m_PicDiscount->setVisible(true);
        m_LblDiscount->setText(tr("MTLM_MALL_ITEM_SOLD_OUT"));
        m_LblDiscount->setTextColorStyle("cs_White");
        m_Btn->setEnabled(false);
        m_Btn->setTextColorStyle("cs_White");
        m_BtnCardHead->setEnabled(true);
        return;
    }
    m_Btn->setEnabled(true);
    m_BtnCardHead->setEnabled(true);
    if (!entry.isDiscounted()) {
        // resetLook does not restore the colour, so without this a cell that last showed a
        // discount would keep its green price.
        m_Btn->setTextColorStyle("cs_White");
        return;
    }
    // A layout that has the hot panel colours a deep discount; the panel itself stays hidden.
    const bool isStrong = entry.discount() >= kStrongDiscount && m_panelDiscountHot;
    m_LblDiscount->setTextColorStyle(isStrong ? "cs_GreenTxt" : "cs_White");
    m_PicDiscount->setVisible(true);
    m_LblDiscount->setText(trMarkup("MTLM_MALL_ITEM_SOLD_DISCOUNT_#0", entry.discount()));
    m_Btn->setTextColorStyle("cs_GreenTxt");
}

void PanelBaseMallItem::onBtnBuy() {
    const SECRET_SHOP_SLOT_EX_tag* goods = entry();
    if (!goods || goods->isSold())
        return;
    // Records what was on offer at the tap, and must come before any question: isStillOffered
    // compares the list's present entry with it.
    m_asked.hold(*goods);
    const auto kind = static_cast<ERewardItemType>(goods->rewardKind);
    // Pieces go through their own box first; its yes leads on to buyItem and so to the price
    // question as well. Other goods start at buyItem.
    if (kind != CardPiece && kind != HeroPiece)
        return buyItem();
    MsgBoxBuyPiece& box = *MsgBoxBuyPiece::getInstance();
    box.setupUi(goods->itemId, goods->count, kind == HeroPiece, static_cast<EShopMoney>(goods->moneyType),
                goods->price);
    box.showModal();
    box.registerEvent(MsgBoxBuyPieceEvent::MSGBOXBUYPIECE_CONFIRM, this, &PanelBaseMallItem::onPieceConfirmed);
}

void PanelBaseMallItem::onPieceConfirmed(const MsgBoxBuyPieceEvent& answer) {
    // The box is shared by the cells, so the registration is good for one answer; left in place, a
    // later answer meant for another cell would reach this one too.
    MsgBoxBuyPiece::getInstance()->unregisterEvent(MsgBoxBuyPieceEvent::MSGBOXBUYPIECE_CONFIRM, this,
                                                   &PanelBaseMallItem::onPieceConfirmed);
    if (answer.confirmed && isStillOffered())
        buyItem();
}

// The server may replace the shop's goods while the player is asked: a yes is for what the question named, never for
// whatever has come to stand at its place in the list.
bool PanelBaseMallItem::isStillOffered() const {
    return m_asked.isStillShown(entry(),
                                [](const SECRET_SHOP_SLOT_EX_tag& asked, const SECRET_SHOP_SLOT_EX_tag& shown) {
                                    return !shown.isSold() && shown.isSameOffer(asked);
                                });
}

void PanelBaseMallItem::onMsgBoxConfirm() {
    // Time has passed since the question was put, so the offer is compared once more; only then
    // does m_nItemIndex still point at what the player agreed to.
    if (isStillOffered())
        buyItemWithIndex(m_nItemIndex);
}

// A premium price is checked against the player's cash before the question; any other price is the server's to check,
// and only a card or an artifact first needs room in its bag.
void PanelBaseMallItem::buyItem() {
    const SECRET_SHOP_SLOT_EX_tag* goods = entry();
    if (!goods)
        return;
    if (static_cast<EShopMoney>(goods->moneyType) == EShopMoney::Cash) {
        // The check is for what is spent, so that a player who can pay the discounted amount is let through.
        const int64_t spent = chargedPrice(*goods);
        // The amount is captured by value, so the sum that is checked is also the sum that the
        // question names.
        pay(EShopMoney::Cash, spent, {this, [this, spent] { askToBuy(spent); }});
        return;
    }
    const auto kind = static_cast<ERewardItemType>(goods->rewardKind);
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    if (kind == Card && bags.checkMaxCardNum(1))
        return;
    if (kind == Artifact && bags.checkMaxArtifactNum(1))
        return;
    askToBuy(goods->price);
}

void PanelBaseMallItem::askToBuy(int64_t price) {
    // For a cash price this runs as the follow-up of pay, perhaps after the list has changed, so
    // the offer is compared before the player is asked about it.
    if (!isStillOffered())
        return;
    confirm(trMarkup("LEGION_SHOP_SCORE_BUY_C_CONFIRM_#0", StringUtilEx::formatStringWithComma(price)),
            {this, &PanelBaseMallItem::onMsgBoxConfirm});
}

} // namespace qf
