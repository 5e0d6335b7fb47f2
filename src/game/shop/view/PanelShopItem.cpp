/*
 * Dresses one shop cell from a menu and remembers what can be bought through it. The widgets are
 * bound first, and filling the cell uses them without a null check. Filling then sets pictures by
 * the money of the menu's first entry and gathers ids and prices into two vectors that share their
 * indices: entry 0 is the single draw, entry 1 the draw of five. Pressing the button buys nothing
 * here. It sends an event, and the owner reads the price and picks the entry through the getters
 * and setItemCurNum.
 */
#include "game/shop/view/PanelShopItem.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PortraitButton.h"
#include "game/common/model/Currency.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/StringConfig.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/quests/view/MsgBoxGetRandomEvent.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <array>
#include <optional>

namespace qf {
namespace {

/// The pictures that dress a cell for its money.
struct CellDress {
    EShopMoney money;
    bool showsPrice;
    std::string_view background;
    std::string_view banner;
    std::string_view titleBackground;
    std::string_view pack;
};

// Searched by money, so the order of the rows does not matter. Money without a row, such as
// SkillScore, gets no dress.
constexpr std::array kDresses{
    CellDress{EShopMoney::Gold, true, "mall_buycardbg_01", "mall_buycardtype_01a", "ngs_formal_panel_a013",
              "mall_cardbag_01"},
    CellDress{EShopMoney::Cash, true, "mall_buycardbg_01", "mall_buycardtype_03a", "ngs_formal_panel_a013",
              "mall_cardbag_03"},
    CellDress{EShopMoney::Scroll, true, "mall_buycardbg_01", "mall_buycardtype_02a", "ngs_formal_panel_a013",
              "mall_cardbag_02"},
    CellDress{EShopMoney::None, false, "mall_buycardbg_01", "mall_buycardtype_03a", "ngs_formal_panel_a013",
              "mall_cardbag_03"},
};

std::optional<CellDress> dressOf(EShopMoney money) {
    for (const CellDress& dress : kDresses) {
        if (dress.money == money)
            return dress;
    }
    return std::nullopt;
}

/// The title's numbers, as in "3|7".
constexpr size_t kTitleNumbers = 2;

} // namespace

// The title and tag labels are looked up inside their pictures, so each picture has to be bound
// before its label. The marks are then hidden or cleared, so that the cell shows none before a
// menu is set.
bool PanelShopItem::postAttachedFromXml() {
    m_PicItemBg = bind<Picture>("m_PicItemBg");
    m_PicItemBg1 = bind<Picture>("m_PicItemBg1");
    m_PicTitleBg = bind<Picture>("m_PicTitleBg");
    m_LbTitle = m_PicTitleBg->bind<RichLabel>("m_LbTitle");
    m_ItemIconBg = bind<Picture>("m_ItemIconBg");
    m_BtnPurchase0 = bindButton("m_BtnPurchase0", &PanelShopItem::onBtnView);
    m_MoneyIcon = bind<Picture>("m_MoneyIcon");
    m_LbPrice = bind<RichLabel>("m_LbPrice");
    m_tag = bind<Picture>("m_tag");
    m_LblTag = m_tag->bind<RichLabel>("m_LblTag");
    m_BtnTowerAddition = bind<Button>("m_BtnTowerAddition");
    m_Picture1 = bind<PictureActivityFlag>("m_Picture1");
    m_Picture2 = bind<PictureRandomEvent>("m_Picture2");
    m_Picture2->setFlag(ERandomEventType::RANDOM_EVENT_NONE);
    m_tag->setVisible(false);
    m_BtnTowerAddition->setVisible(false);
    m_Picture1->setupUi(PictureActivityFlag::Kind::None, PictureActivityFlag::Activity::None);
    return true;
}

// May be called again on a filled cell: setItemVec only appends, so the old ids and prices have to
// go first. The choice falls back to kNoItem, because an id from the former menu must not be
// bought under the new one.
void PanelShopItem::initWithMenuItem(const HandlerMall::ShopMenu& menu) {
    m_nMenuId = menu.menuId;
    m_vecItemIds.clear();
    m_vecPrices.clear();
    m_nCurItemId = kNoItem;
    setItemVec(menu.items);
    setContent(menu.textParams, menu.textKey);
}

// An empty menu leaves the pictures as they were, while both prices read 0 and nothing can be
// chosen.
void PanelShopItem::setItemVec(const std::vector<HandlerMall::ShopMenu::MenuItem>& items) {
    if (items.empty())
        return;
    setItemMoney(static_cast<EShopMoney>(items.front().moneyType));
    // Ids and prices are pushed in the same pass to keep their indices paired. The money icon is
    // set for each entry, so the last entry with a handled money decides it.
    for (const auto& item : items) {
        m_vecItemIds.push_back(item.itemId);
        setMenuItemMoney(static_cast<EShopMoney>(item.moneyType));
        m_vecPrices.push_back(item.cost);
        logDebug("Set Shop Item: id=%d, cost=%d, moneyType=%d", item.itemId, item.cost, item.moneyType);
    }
    // The price label keeps the text of the layout: the prices are shown on the draw page.
}

void PanelShopItem::setItemMoney(EShopMoney money) {
    m_eMoney = money;
    const bool isCash = money == EShopMoney::Cash;
    const bool isTowerAnnounced = PortraitButton::towerHooks.isAnnounced();
    // The marks are cleared before the money is looked at, so a cell that changes from cash to
    // gold keeps none of its cash marks.
    m_Picture2->setFlag(ERandomEventType::RANDOM_EVENT_NONE);
    m_BtnTowerAddition->setVisible(isCash && isTowerAnnounced);
    m_Picture1->setupUi(PictureActivityFlag::Kind::None, PictureActivityFlag::Activity::None);
    // Money without a dress keeps the pictures and the price label's visibility from before.
    if (const std::optional<CellDress> dress = dressOf(money)) {
        m_LbPrice->setVisible(dress->showsPrice);
        m_PicItemBg->setPieceInfo(dress->background);
        m_PicItemBg1->setPieceInfo(dress->banner);
        m_PicTitleBg->setPieceInfo(dress->titleBackground);
        m_ItemIconBg->setPieceInfo(dress->pack);
    }
    if (isCash) {
        // The tower's mark takes the badge's place while the tower is announced.
        m_Picture1->setupUi(isTowerAnnounced ? PictureActivityFlag::Kind::None : PictureActivityFlag::Kind::First,
                            PictureActivityFlag::shop().getActivity());
        // Cash draws follow a sale on card draws.
        m_Picture2->setFlag(ERandomEventType::RANDOM_EVENT_BUY_CARD);
    }
}

void PanelShopItem::setMenuItemMoney(EShopMoney money) {
    if (money == EShopMoney::None) {
        m_MoneyIcon->setVisible(false);
        return;
    }
    // Other kinds leave the icon and its visibility untouched.
    if (money != EShopMoney::Gold && money != EShopMoney::Cash && money != EShopMoney::Scroll)
        return;
    m_MoneyIcon->setPieceInfo(Currency::of(money).icon);
    m_MoneyIcon->setVisible(true);
}

// Needs exactly two numbers: "3|7" fills the text with 3 and 7, while "3" or "3|7|9" leaves the
// title as it was.
void PanelShopItem::setContent(std::string_view numbers, std::string_view textKey) {
    const std::vector<std::string> parts = StringUtil::splitString(numbers, "|");
    if (parts.size() != kTitleNumbers)
        return;
    m_LbTitle->setText(formatText(StringConfig::getInstance()->getStringByKey(textKey), StringUtil::str2int(parts[0]),
                                  StringUtil::str2int(parts[1])));
}

void PanelShopItem::onBtnView() {
    dispatchEvent(PanelShopItemEvent::BTN_CLICKED);
    platformLog(LoginLogId::ShopCellPressed);
}

int32_t PanelShopItem::getItemPrice1() const {
    return m_vecPrices.empty() ? 0 : m_vecPrices[0];
}

// A menu with a single entry has no draw of five and gives 0, so 0 here means no offer rather than
// a free one.
int32_t PanelShopItem::getItemPrice5() const {
    return m_vecPrices.size() < 2 ? 0 : m_vecPrices[1];
}

// With ids {501, 505}, a count of 1 chooses 501 and any other count 505. An empty menu leaves the
// choice unchanged, as does a count other than 1 when there is just one entry.
void PanelShopItem::setItemCurNum(int count) {
    logDebug("Shop Item ID: id=%d, item0=%d, item1=%d", count, m_vecItemIds.empty() ? 0 : m_vecItemIds[0],
             m_vecItemIds.size() < 2 ? 0 : m_vecItemIds[1]);
    if (m_vecItemIds.empty())
        return;
    if (count == 1)
        m_nCurItemId = m_vecItemIds[0];
    else if (m_vecItemIds.size() >= 2)
        m_nCurItemId = m_vecItemIds[1];
}

void PanelShopItem::setItemBuyState(bool buying) {
    m_BtnPurchase0->setEnabled(!buying);
}

EShopMoney PanelShopItem::getItemMoneyType() const {
    // Only gold, cash and scrolls are bought with here; any other kind is one that the player holds none of.
    switch (m_eMoney) {
    case EShopMoney::Gold:
    case EShopMoney::Cash:
    case EShopMoney::Scroll: return m_eMoney;
    default: return kUnheldMoney;
    }
}

void PanelShopItem::show5Tag(bool shown) {
    m_LblTag->setText(tr("shou ci chou 5 zhang ka bi zhong 5 xing"));
    m_tag->setVisible(shown);
}

} // namespace qf
