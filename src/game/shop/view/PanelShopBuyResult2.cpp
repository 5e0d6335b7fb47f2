/*
 * Runs the page that reveals drawn cards and offers the next draw of one or five. setupUi fixes
 * currency, prices and menu before the page is pushed; a purchase hides the buttons and holds back
 * the queue of message boxes, and refresh starts the reveal when the answer comes. Cancelling, a
 * refused purchase and the end of the reveal all lead to resetButtons, which gives the buttons and
 * the queue back. Nearly every handler asks m_reveal.isRunning() first, since a running reveal
 * owns the cards, the counter and the way out.
 */
#include "game/shop/view/PanelShopBuyResult2.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/PortraitButton.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/DrawRules.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/DrawBalances.h"
#include "game/shop/view/PanelCardAdvertise.h"
#include "game/shop/view/PanelGameMall.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Mall.h"

namespace qf {
namespace {

using DrawRules::kFiveDraws;
using DrawRules::kOneDraw;

// Serves as index into m_prices and also into the items of a skill-draw menu, so both must keep
// the single draw first and the five-card draw second.
enum PriceIndex : size_t { One, Five };

constexpr std::string_view kDiscountStyle = "cs_PurpleTxt";
constexpr std::string_view kBuyCompleteTutorial = "temple_card_buy_complete";

// What the card view offers for a drawn card: a skill card can be sold or used, an owned card grown, and a card
// shown by its kind only found.
constexpr uint32_t kSkillCardView =
    CardViewMode::Lock | CardViewMode::Share | CardViewMode::SkillSell | CardViewMode::UseSkill;
constexpr uint32_t kOwnCardView = CardViewMode::OwnCard;
constexpr uint32_t kKindCardView = CardViewMode::Navigate;

HandlerMall& mall() {
    return *HandlerMall::getInstance();
}

bool isSkillMenu(int32_t menu) {
    return menu == static_cast<int32_t>(EShopMenu::SkillDrawWithScore) ||
           menu == static_cast<int32_t>(EShopMenu::SkillDrawWithCash);
}

// The page can lay out these two counts of cards; refresh turns down an answer with another
// number.
bool isRevealedCount(size_t count) {
    return count == kOneDraw || count == kFiveDraws;
}

// Null when the recruit screen cannot be had, so callers must test it before buying.
PanelGameMall* gameMall() {
    auto* recruit = ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>();
    return recruit ? &recruit->cardPage().gameMall() : nullptr;
}

} // namespace

bool PanelShopBuyResult2::openSkillDraw(EShopMenu menu) {
    // The menu decides the currency: the cash menu is paid in cash, and another menu is taken to
    // be paid in skill score.
    return openSkillDraw(menu, menu == EShopMenu::SkillDrawWithCash ? EShopMoney::Cash : EShopMoney::SkillScore);
}

// Fails without changing the page when the menu is unknown, has fewer than two items, or the
// screen does not exist. The panel is set up before the push, so the page enters with its new
// prices and currency.
bool PanelShopBuyResult2::openSkillDraw(EShopMenu menu, EShopMoney money) {
    const HandlerMall::ShopMenu* offers = mall().getShopMenu(static_cast<int32_t>(menu));
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    if (!offers || offers->items.size() <= Five || !screen)
        return false;
    const auto& one = offers->items[One];
    const auto& five = offers->items[Five];
    screen->panel().setupUi({.money = money,
                             .price1 = one.cost,
                             .price5 = five.cost,
                             .menu = static_cast<int32_t>(menu),
                             .offItem1 = one.itemId,
                             .offItem5 = five.itemId});
    ScreenMgr::getInstance()->pushScreen(ScreenId::ShopBuyResult);
    return true;
}

void PanelShopBuyResult2::showResult(const MsgShopBuyResult& answer) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    auto* screen = screens.getScreen<ScreenShopBuyResult>();
    if (!screen)
        return;
    // Pushed only when the page is not already current, so drawing again from the page does not
    // stack a second copy of it.
    if (screens.getCurScreenId() != ScreenId::ShopBuyResult)
        screens.pushScreen(ScreenId::ShopBuyResult);
    screen->panel().refresh(answer);
}

bool PanelShopBuyResult2::postAttachedFromXml() {
    // One row of control names per price, in the order of PriceIndex. The last name in each row is
    // bound from the page and not from the price's panel, so hiding the panel does not hide the
    // tower mark, and code that hides one has to hide the other.
    constexpr std::array<std::array<const char*, 6>, 2> kIds{{
        {"m_Panel1", "m_BtnBuy1", "m_LblBuy1", "m_PicOff1", "m_LblOffNum1", "m_BtnTowerAddtion0"},
        {"m_Panel2", "m_BtnBuy5", "m_LblBuy5", "m_PicOff5", "m_LblOffNum5", "m_BtnTowerAddtion1"},
    }};
    for (size_t i = 0; i < m_prices.size(); ++i) {
        PriceButton& price = m_prices[i];
        price.panel = bind(kIds[i][0]);
        const int count = i == One ? kOneDraw : kFiveDraws;
        price.button = price.panel->bindButton<MoneyButton>(kIds[i][1], [this, count] { drawAgain(count); });
        price.activity = price.button->bind<PictureActivityFlag>("m_Picture1");
        price.caption = price.button->bind<RichLabel>(kIds[i][2]);
        price.offBadge = price.panel->bind<Picture>(kIds[i][3]);
        price.offLabel = price.offBadge->bind<RichLabel>(kIds[i][4]);
        price.towerMark = bind<Button>(kIds[i][5]);
        // No badge until showMarks has decided, as that depends on the currency and on the tower's
        // notice.
        price.activity->setupUi(PictureActivityFlag::Kind::None, PictureActivityFlag::Activity::None);
    }
    m_BtnReturn = bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnOpenLive", [] { OutsidePages::OpenFyk(); });
    m_LblTItle = bind<RichLabel>("m_LblTItle");
    m_Lbl5StarCount = bind<RichLabel>("m_Lbl5StarCount");
    m_PicFirstBuy = bind<Picture>("m_PicFirstBuy");

    IWindow* bottom = bind("m_PanelBottom");
    m_PicGold = bottom->bind("m_Picture1");
    m_LbGold = m_PicGold->bind<RichLabel>("m_LbGold");
    m_PicCoupon = bottom->bind("m_Picture2");
    m_LbCoupon = m_PicCoupon->bind<RichLabel>("m_LbCoupon");
    m_PicCash = bottom->bind("m_Picture3");
    m_LblCash = m_PicCash->bind<RichLabel>("m_LblCash");
    m_LblSkillScroe = bottom->bind<DataSourceLabel>("m_LblSkillScroe");
    m_LblSkillScroe->bindButton("m_BtnAddScroe", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::SkillSell); });

    m_reveal.bind(*this, {this, &PanelShopBuyResult2::onRevealEnd});
    // The slot number is captured by value, so each button reports its own place in the reveal.
    for (size_t i = 0; i < CardReveal::kCards; ++i)
        m_handlerEvents.listen(*m_reveal.card(i).button, ButtonEvent::BUTTON_CLICKED, [this, i] { onCardClicked(i); });
    // A cancelled purchase restores the buttons unconditionally, while the end of a purchase first
    // looks whether a reveal has begun.
    m_handlerEvents.listen(mall(), HandlerMallEvent::MALL_ITEMS_STATE_BUY_CANCEL, &PanelShopBuyResult2::resetButtons);
    m_handlerEvents.listen(mall(), HandlerMallEvent::MALL_ITEMS_STATE_BUY_END, &PanelShopBuyResult2::onBuyEnd);
    return true;
}

bool PanelShopBuyResult2::isSkillDraw() const {
    return isSkillMenu(m_eMenu);
}

void PanelShopBuyResult2::setupUi(const Setup& setup) {
    m_eMoney = setup.money;
    m_nPrice1 = setup.price1;
    m_nPrice5 = setup.price5;
    m_eMenu = setup.menu;
    m_nOffItem1 = setup.offItem1;
    m_nOffItem5 = setup.offItem5;
    // Comes after the fields are stored, because the marks it redraws depend on the new currency
    // and menu.
    resetButtons();
    // Cleared before updateUi, which sets it again for cash. A page set up for another currency
    // thus shows neither the counter nor the first-buy picture.
    m_bShowFirstBuy = false;
    // The cast gives the braced list a single element type.
    for (IWindow* field : {m_PicGold, m_PicCoupon, m_PicCash, static_cast<IWindow*>(m_LblSkillScroe)})
        field->setVisible(false);
    updateUi(m_eMoney, m_nPrice1, m_nPrice5);
    // A sale on card draws that begins or ends changes both prices; its every second changes nothing.
    HandlerAssistant& events = *HandlerAssistant::getInstance();
    // Dropped before listening again, so that calling setupUi repeatedly does not pile up handlers
    // for the same event.
    events.unregisterEvent(this);
    m_handlerEvents.listen(events, DailyTaskEvent::RANDOM_EVENT, [this] {
        if (DrawRules::randomEventPercent() != m_shownEventPercent)
            updateUi(m_eMoney, m_nPrice1, m_nPrice5);
    });
    const bool isSkill = isSkillDraw();
    m_LblTItle->setText(tr(isSkill ? "CARD_SKILL_DRAW_TITLE" : "Retinue recruitment"));
    m_prices[One].caption->setText(tr(isSkill ? "CARD_SKILL_ONE" : "Buy one"));
    m_prices[Five].caption->setText(tr(isSkill ? "CARD_SKILL_FIVE" : "Buy five"));
}

void PanelShopBuyResult2::resetMoney() {
    showBalance(*m_LbGold, money_type::Gold);
    showBalance(*m_LbCoupon, money_type::Scroll);
    showBalance(*m_LblCash, money_type::Cash);
}

// Also used to redraw with unchanged values when a sale or a discount window ends, so it stores
// its arguments again and refreshes the balances before the prices.
void PanelShopBuyResult2::updateUi(EShopMoney money, int32_t price1, int32_t price5) {
    m_eMoney = money;
    m_nPrice1 = price1;
    m_nPrice5 = price5;
    resetMoney();
    m_PicGold->setVisible(money == EShopMoney::Gold);
    m_PicCash->setVisible(money == EShopMoney::Cash);
    m_PicCoupon->setVisible(money == EShopMoney::Scroll);
    m_LblSkillScroe->setVisible(money == EShopMoney::SkillScore);
    const bool isCash = money == EShopMoney::Cash;
    // Remembered so that the event handler can tell a real change of the sale from a mere tick.
    m_shownEventPercent = DrawRules::randomEventPercent();
    // The event's percentage applies to card draws paid in cash. With the event at 80, such a draw
    // starts from 80, while a skill draw or one paid in gold starts from kWholePercent.
    const int basePercent = isCash && !isSkillDraw() ? m_shownEventPercent : DrawRules::kWholePercent;
    if (isCash)
        m_bShowFirstBuy = true;
    showPrice(m_prices[One], price1, m_nOffItem1, basePercent, true);
    showPrice(m_prices[Five], price5, m_nOffItem5, basePercent, false);
}

// Combines two separate reductions: the event's base percentage, given by the caller, and the
// item's own shop discount, looked up here. Without an active discount the badge stays hidden, the
// reduction is 0 and the number keeps its default style.
void PanelShopBuyResult2::showPrice(PriceButton& price, int32_t amount, int32_t offItem, int basePercent,
                                    bool keepsWindow) {
    price.offBadge->setVisible(false);
    std::string_view style;
    int reduction = 0;
    if (const HandlerMall::TS_SHOP_OFF_TAG* off = mall().getActiveShopOff(offItem)) {
        style = kDiscountStyle;
        reduction = DrawRules::reductionOf(off->payPercent);
        price.offLabel->setText(tr("SHOP_OFF_#0", reduction));
        // The single draw passes true and the five-card draw false, so onTimer follows the window
        // of the single draw's discount.
        if (keepsWindow) {
            m_nOffStart = off->startTime;
            m_nOffEnd = off->endTime;
        }
        price.offBadge->setVisible(true);
    }
    price.button->setNum(amount, m_eMoney,
                         {.forceVisible = true,
                          .discountPercent = DrawRules::buttonPercent(basePercent, reduction),
                          .colorStyle = style});
}

// The common way back to an idle page after a draw, however it went. It does not enable
// m_BtnReturn, so callers that end or abort a reveal do that themselves first.
void PanelShopBuyResult2::resetButtons() {
    for (PriceButton& price : m_prices)
        price.panel->setVisible(true);
    showMarks();
    m_bCanBack = true;
    // Ends the hold taken by drawAgain or refresh. A path that leaves a draw without coming here
    // would keep the queue of message boxes closed.
    m_queueClosed.release();
    set5StarCount();
}

// Just a card draw for cash carries marks. While the tower's notice runs it shows the tower marks
// and no badge; otherwise it shows the badge for the current activity and no tower marks.
void PanelShopBuyResult2::showMarks() {
    const bool isCashCardDraw = m_eMoney == EShopMoney::Cash && !isSkillDraw();
    // The tower's marks stand in place of the badges while its notice runs.
    const bool isTowerNotice = PortraitButton::towerHooks.isAnnounced();
    for (PriceButton& price : m_prices) {
        price.towerMark->setVisible(isTowerNotice && isCashCardDraw);
        price.activity->setupUi(isCashCardDraw && !isTowerNotice ? PictureActivityFlag::Kind::First
                                                                 : PictureActivityFlag::Kind::None,
                                PictureActivityFlag::shop().getActivity());
    }
}

void PanelShopBuyResult2::set5StarCount() {
    m_Lbl5StarCount->setText(tr("SHOP_RESULT_DRAW_REWARD_#0", HandlerRole::getInstance()->getProfile().shopDrawCount));
}

// The balances follow the server's pushes, and are current again when the page comes back from the store.
void PanelShopBuyResult2::onRoleInfoUpdate() {
    resetMoney();
    set5StarCount();
}

// For cash card draws exactly one of the two is shown: the first-buy picture until the five-card
// tag is used, and the counter afterwards. With m_bShowFirstBuy unset neither appears, and a skill
// draw has neither.
void PanelShopBuyResult2::showCounterOrFirstBuy() {
    if (isSkillDraw()) {
        m_Lbl5StarCount->setVisible(false);
        m_PicFirstBuy->setVisible(false);
        return;
    }
    const bool isTagUsed = mall().isFiveTagUsed();
    m_Lbl5StarCount->setVisible(isTagUsed && m_bShowFirstBuy);
    m_PicFirstBuy->setVisible(!isTagUsed && m_bShowFirstBuy);
}

// The timer and the role listener live from entry to exit, and onPostExitScreen must undo both.
void PanelShopBuyResult2::onPreEnterScreen() {
    m_timer = everySecond({this, &PanelShopBuyResult2::onTimer});
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelShopBuyResult2::onRoleInfoUpdate);
    platformLog(LoginLogId::CardDrawEntered);
    // Called directly once, because role updates that came while the page was away were not heard.
    onRoleInfoUpdate();
    // The entry is heard a frame after the push, and the answer that pushed the page may have started its reveal
    // since: the reveal keeps the way out, the cards and the counter until its end brings them back.
    if (m_reveal.isRunning())
        return;
    m_bCanBack = true;
    m_reveal.hideCards();
    showCounterOrFirstBuy();
    showMarks();
}

// Mirrors onPreEnterScreen by stopping the timer and the role listener, then ends the reveal's
// quick play and animations.
void PanelShopBuyResult2::onPostExitScreen() {
    m_timer.release();
    HandlerRole::getInstance()->unregisterEvent(HandlerRoleEvent::ROLE_INFO_UPDATE, this,
                                                &PanelShopBuyResult2::onRoleInfoUpdate);
    m_reveal.stopQuickPlay();
    m_reveal.removeAllAnims();
    // Whatever became of the last draw, the page opens again with its buttons, and the queue of boxes goes on.
    if (!m_reveal.isRunning())
        resetButtons();
}

// A restart may come in the middle of a draw: nothing of it may hold the speed or the queue of boxes.
void PanelShopBuyResult2::reset() {
    m_reveal.abort();
    // refresh disabled the button at the start of the reveal, and an aborted reveal is not relied
    // on to reach onRevealEnd, which would enable it.
    m_BtnReturn->setEnabled(true);
    resetButtons();
}

void PanelShopBuyResult2::onTimer() {
    // A temporary tag is built from the stored times to reuse its window test, measured by the
    // server's clock and not the device's.
    if (HandlerMall::TS_SHOP_OFF_TAG{.startTime = m_nOffStart, .endTime = m_nOffEnd}.isActiveAt(
            HandlerHeartbeat::getInstance()->getServerTime()))
        return;
    // The window is closed, so the prices are drawn once more without the discount and the timer
    // has no more to wait for; the next entry starts it again.
    updateUi(m_eMoney, m_nPrice1, m_nPrice5);
    m_timer.release();
}

bool ScreenShopBuyResult::onKeyPressed(KEY_CODE key) {
    // canGoBack guards the Back key in the way that the disabled return button guards a tap. Other
    // keys do nothing here, and true is returned in each case.
    if (key == KEY_CODE::Back && panel().canGoBack())
        ScreenMgr::getInstance()->popScreen();
    return true;
}

void PanelShopBuyResult2::drawAgain(int count) {
    // Tested for the whole count before anything is hidden, so a full card store leaves the page
    // and its buttons untouched.
    if (HandlerCardsInfo::getInstance()->checkMaxCardNum(count))
        return;
    platformLog(LoginLogId::CardDrawAgain);
    m_reveal.removeAllAnims();
    // Hidden until the draw is settled, so that a second tap cannot start another purchase
    // meanwhile.
    for (PriceButton& price : m_prices) {
        price.panel->setVisible(false);
        price.towerMark->setVisible(false);
    }
    // Message boxes wait in their queue from here until resetButtons releases the hold, and so do
    // not open over the reveal.
    m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
    // A skill draw buys from its own menu, by entry. A card draw buys the item currently selected
    // on the recruit page, which may be absent.
    if (isSkillDraw()) {
        buyCardSkill(count == kOneDraw ? One : Five);
    } else if (PanelGameMall* list = gameMall(); list && list->getCurItem()) {
        list->buyCurItem(count);
    } else {
        resetButtons(); // Nothing to buy: the page must not stay without its buttons.
    }
}

void PanelShopBuyResult2::buyCardSkill(size_t entry) {
    const HandlerMall::ShopMenu* menu = mall().getShopMenu(m_eMenu);
    // The menu is looked up afresh at each draw, so it may have gone or become shorter since the
    // page opened; then the buttons come back and nothing is bought.
    if (!menu || entry >= menu->items.size()) {
        resetButtons();
        return;
    }
    const auto& item = menu->items[entry];
    m_nSkillItemId = item.itemId;
    // The same open window as the server charges by: a closed discount is no discount.
    const int64_t price = mall().getPriceNow(item.itemId, item.cost);
    // Copied into locals because the closure runs once the payment goes through, and the members
    // may have been set for another menu by then.
    const int32_t menuId = m_eMenu;
    const int32_t itemId = m_nSkillItemId;
    // A refusal is passed to the mall as a cancelled purchase and not handled on the page itself.
    pay(m_eMoney, price, {this, [menuId, itemId] { HandlerMall::buyItem(menuId, itemId); }},
        {.onRefused = {this, [] { mall().onItemBuyCancel(); }}});
}

void PanelShopBuyResult2::onBuyEnd() {
    // A refused purchase reveals nothing: the buttons come back at once.
    if (!m_reveal.isRunning())
        resetButtons();
}

// Takes the server's answer to a draw, picks the cards to show and starts the reveal. An answer
// that is not Ok changes nothing here; the buttons then return through onBuyEnd.
void PanelShopBuyResult2::refresh(const MsgShopBuyResult& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    // Stands before the test for a running reveal, so an answer that arrives in the middle of one
    // still updates the balances, though its cards are not shown.
    resetMoney();
    if (m_reveal.isRunning())
        return;
    m_vecCardInsIds.clear();
    m_vecCardTypeIds.clear();
    // The instances are shown when the answer names them, else the kinds.
    m_bByInsId = isRevealedCount(answer.cardIds.size());
    if (m_bByInsId)
        m_vecCardInsIds = answer.cardIds;
    else if (isRevealedCount(answer.cardTypeIds.size()))
        m_vecCardTypeIds = answer.cardTypeIds;
    else
        return;
    const size_t count = m_bByInsId ? m_vecCardInsIds.size() : m_vecCardTypeIds.size();
    for (PriceButton& price : m_prices) {
        price.panel->setVisible(false);
        price.towerMark->setVisible(false);
    }
    for (size_t i = 0; i < count; ++i) {
        // A single card takes the centre slot and five fill the slots in order. refreshCards must
        // use the same rule to find the cards again.
        const size_t slot = count == kOneDraw ? CardReveal::kCentre : i;
        m_reveal.card(slot).button->setCardData(makeRecord(i), GameDefine::CARD_SIZE::Combat, CardDisplay::Usual);
    }
    // Taken here as well as in drawAgain, because showResult can bring an answer to a draw that
    // was not started from this page.
    m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
    // Closes the way out for the length of the reveal, for the key and the button alike;
    // onRevealEnd opens both again.
    m_bCanBack = false;
    m_BtnReturn->setEnabled(false);
    m_Lbl5StarCount->setVisible(false);
    m_PicFirstBuy->setVisible(false);
    // Started last, when the cards hold their data and the controls around them are out of the
    // way.
    m_reveal.start(count);
}

// The index counts within the list that m_bByInsId selects and must be below its size. An instance
// brings the player's own card, a kind just a card of that type.
CardData PanelShopBuyResult2::makeRecord(size_t index) const {
    CardData card;
    if (m_bByInsId)
        card.initWithCardInsId(m_vecCardInsIds[index], true, GameDefine::INSTANCE_SRC_ROLE);
    else
        card.initWithCardType(m_vecCardTypeIds[index], 0, true);
    return card;
}

// The counterpart of refresh: return button first, then the buttons and the message queue, then
// the counter or first-buy picture, which refresh had hidden.
void PanelShopBuyResult2::onRevealEnd() {
    // The tutorial step belongs to draws paid with coupons, so draws in other currencies do not
    // trigger it.
    if (m_eMoney == EShopMoney::Scroll)
        triggerTutorial(kBuyCompleteTutorial);
    m_BtnReturn->setEnabled(true);
    resetButtons();
    showCounterOrFirstBuy();
}

void PanelShopBuyResult2::onCardClicked(size_t index) {
    // Ignores taps while cards are still turning, and taps on slots that this draw left unused.
    if (m_reveal.isRunning() || !m_reveal.isShown(index))
        return;
    // A skill draw decides first, even when the card is an owned instance. Otherwise an instance
    // opens as the player's own card and a kind as one to be looked up.
    const uint32_t mode = isSkillDraw() ? kSkillCardView : m_bByInsId ? kOwnCardView : kKindCardView;
    MsgBoxCardView::open(m_reveal.card(index).button->getCardData(),
                         {.mode = mode, .onEvent = {this, &PanelShopBuyResult2::onCardViewEvent}});
}

void PanelShopBuyResult2::onCardViewEvent(const PanelCardViewEvent& event) {
    // The player may have changed an owned card in the view, so the shown cards are read again
    // when it closes. Kinds have no instance behind them and need no refresh.
    if (event.is(PanelCardViewEvent::CARD_VIEW_CLOSED) && m_bByInsId)
        refreshCards();
}

void PanelShopBuyResult2::refreshCards() {
    const size_t count = m_vecCardInsIds.size();
    for (size_t i = 0; i < count; ++i) {
        CardData card;
        // An instance that can no longer be read, for example because it was sold in the view, is
        // passed over, and its slot keeps the picture it had.
        if (!card.initWithCardInsId(m_vecCardInsIds[i], true, GameDefine::INSTANCE_SRC_ROLE))
            continue;
        const size_t slot = count == kOneDraw ? CardReveal::kCentre : i;
        m_reveal.card(slot).button->setCardData(card, GameDefine::CARD_SIZE::Combat, CardDisplay::Usual);
    }
}

} // namespace qf
