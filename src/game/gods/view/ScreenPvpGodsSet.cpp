/*
 * Lets the player choose the cards of the next growth and start it. setupUi builds the rows from
 * the handler's candidates, the recommended ones ahead of the own cards that pass the filter, and
 * ends in upDateSelectView, which redraws the slots and the two ways out. A row's buy button leads
 * through pay into MsgBoxSelectPvpGodsCard, whose answer comes back to onBuyConfirm. The chosen
 * cards are held by HandlerPvpGods and not by the panel, so a change is drawn by asking the
 * handler again. Both ways of starting the growth send requestBeginGrowUp before the screen is
 * popped.
 */
#include "game/gods/view/ScreenPvpGodsSet.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/gods/view/GodRuinsLayout.h"
#include "game/gods/view/GodsPrompts.h"
#include "game/gods/view/MsgBoxCardPrew.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/shop/view/MsgBoxSelectPvpGodsCard.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using GodsEvent = HandlerPvpGodsEvent;
using Candidate = TS_PVP_GODS_CARD_Tag;

constexpr int32_t kPercent = 100;
constexpr int64_t kSecondsAnHour = 3'600;
/// How far a page button scrolls the list.
constexpr int kPageStep = 5;
/// The page buttons' tags, and how a tab shifts them: tab 1 turns 1 and 2 into 11 and 12.
constexpr int kPageLeft = 1;
constexpr int kPageRight = 2;
// Has to stay larger than kPageRight, or the tabs' numbers would overlap: with a shift of 1 the
// hero tab's left button would count as 2, which is the card tab's right button.
constexpr int kTabShift = 10;
// Compared with m_currentTab, which is taken straight from the tab bar, so it has to match the
// position of the heroes there.
constexpr int kHeroTab = 1;

HandlerPvpGods& gods() {
    return *HandlerPvpGods::getInstance();
}

// Only an own card is built from its instance id; for the other kinds the definition id alone
// decides what is shown.
CardData cardOf(const Candidate& candidate) {
    CardData card;
    if (candidate.kind == Candidate::Kind::Own)
        card.initWithCardInsId(candidate.id);
    else
        card.initWithCardDefId(candidate.defId);
    return card;
}

// A card without a definition has the id 0, and a click on it opens nothing.
void showCard(const CardData& card) {
    if (card.m_iDefID != 0)
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate});
}

} // namespace

// The discount is the percentage still to be paid, not the part taken off: at 80, a price of 50
// becomes 80 * 50 / 100 = 40. The row's label and its purchase both ask here, so they follow the
// same rule.
PlantingPrice plantingPriceOf(int32_t cardDefId) {
    const PvpGodsConfig::CardPieceInfo info = PvpGodsConfig::getInstance()->getCardPieceInfo(cardDefId);
    PlantingPrice price{.money = info.currency, .price = info.price};
    if (gods().getIsInRecommand(cardDefId))
        price.price = PvpGodsConfig::getInstance()->getPvpGodsConfigInfo().RecommandDiscount * price.price / kPercent;
    return price;
}

// A candidate

bool PanelSelectCardItem::postAttachedFromXml() {
    m_RLName = bind<RichLabel>("m_Picture/m_RLName");
    // The card is built at the click from m_candidate, so a row that setupUi has given another
    // candidate opens that one.
    m_BtnCardPiece = bindButton<ButtonCardHeadPiece>("m_BtnCardPiece", [this] { showCard(cardOf()); });
    m_BtnBuy = bindButton<MoneyButton>("m_BtnBuy", &PanelSelectCardItem::onBtnBuyClicked);
    m_PicPieceActivify = bind<Picture>("m_PicPieceActivify");
    return true;
}

CardData PanelSelectCardItem::cardOf() const {
    // Qualified because the plain name would find this member, which takes no argument and hides
    // the free function.
    return qf::cardOf(m_candidate);
}

void PanelSelectCardItem::setupUi(const TS_PVP_GODS_CARD_Tag& candidate) {
    m_candidate = candidate;
    // A card can be bought once per set-up: it must not be among the chosen ones already, and the
    // handler must allow its definition to be planted.
    setUsable(m_BtnBuy, !gods().getIsBuyCardSelect(candidate) && gods().isCanPlantPiece(candidate.defId));
    m_PicPieceActivify->setVisible(candidate.kind != Candidate::Kind::Own);
    const CardData card = cardOf();
    m_BtnCardPiece->setVisible(card.m_iDefID != 0);
    if (card.m_iDefID == 0)
        return;
    m_BtnCardPiece->setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
    m_RLName->setText(card.m_sDisplayName);
    const PlantingPrice price = plantingPriceOf(candidate.defId);
    m_BtnBuy->setNum(price.price, price.money, {.forceVisible = true});
}

void PanelSelectCardItem::onBtnBuyClicked() {
    // The price is worked out afresh at the click and copied into the callback, so the box gets
    // the same sum that pay was given.
    const PlantingPrice price = plantingPriceOf(m_candidate.defId);
    pay(price.money, price.price,
        {this,
         [this, price] {
             MsgBoxSelectPvpGodsCard& box = *MsgBoxSelectPvpGodsCard::getInstance();
             // The last argument is the number of the slot to be filled, counted from 1: with two
             // cards already bought the box is told 3.
             box.setupUi(m_candidate, price.money, price.price, gods().getBuyCardGroudSize() + 1);
             box.showModal();
         }},
        {.confirm = false});
}

bool PanelSelectHeroItem::postAttachedFromXml() {
    bind<RichLabel>("m_Picture/m_RLName");
    // The callback reads m_BtnHeroPiece through the panel when clicked, by which time the
    // assignment on this line has been made.
    m_BtnHeroPiece = bindButton<ButtonHeroHeadPiece>("m_BtnHeroPiece",
                                                     [this] { MsgBoxHeroView::open(m_BtnHeroPiece->getHeroData()); });
    bindButton("m_BtnBuy", [] { MsgBoxBuyPiece::getInstance()->showModal(); });
    return true;
}

// The set-up

bool PanelPvpGodsSet::postAttachedFromXml() {
    m_BtnReturn = bindButton("m_BtnReturn", &PanelPvpGodsSet::onBtnReturnClicked);
    bindButton("m_PanelDeckEditor/m_BtnDes", [] { MsgBoxCardPrew::getInstance()->showModal(); });
    bindButton("m_PanelDeckEditor/m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::GodRuinsRules); });
    m_LblCash = bind<RichLabel>("m_PanelDeckEditor/m_PanelPower/m_LblCash");
    m_LblAction = bind<RichLabel>("m_PanelDeckEditor/m_PanelCost/m_LblAction");
    m_BtnRefresh = bindButton("m_PanelDeckEditor/m_PanelCard/m_BtnRefresh", &PanelPvpGodsSet::onBtnSetRefreshClick);
    m_LbNum = bind<RichLabel>("m_PanelDeckEditor/m_PanelCard/m_BtnRefresh/m_LbNum");
    bindButton("m_PanelDeckEditor/m_PanelCard/m_BtnDefen", &PanelPvpGodsSet::onBtnFilterClicked);
    m_TbrEdit = bind<TabBar>("m_PanelDeckEditor/m_PanelCard/m_TbrEdit");
    // Keeps the tab for onBtnLeftAndRightClick, which works out from it which of the two lists to
    // scroll.
    m_handlerEvents.listen(*m_TbrEdit, TabBarEvent::TAB_CHANGED, [this] { m_currentTab = m_TbrEdit->getCurrentTab(); });
    bindButton("m_PanelDeckEditor/m_PanelCard/m_Btn_Left", [this] {
        onBtnLeftAndRightClick(kPageLeft);
    })->setTag(kPageLeft);
    bindButton("m_PanelDeckEditor/m_PanelCard/m_Btn_Right", [this] {
        onBtnLeftAndRightClick(kPageRight);
    })->setTag(kPageRight);
    m_Card_List = bind<List>("m_PanelDeckEditor/m_PanelCard/m_Card_List");
    m_cards.bind(*this, "m_PanelDeckEditor/m_PanelCard/m_Card_List/m_PanelCardTemplate");
    m_Hero_List = bind<List>("m_PanelDeckEditor/m_PanelCard/m_Hero_List");
    m_heroes.bind(*this, "m_PanelDeckEditor/m_PanelCard/m_Hero_List/m_PanelHeroTemplate");
    m_BtnSetDef = bindButton("m_Panel/m_BtnSetDef", &PanelPvpGodsSet::onBtnSetDefenClicked);
    m_RLSpeed = bind<RichLabel>("m_Panel/m_PicDesBg/m_RLSpeed");
    // The layout numbers its slots from 1 and the array from 0, so m_Panel_1 becomes m_slots[0].
    // kSlots has to agree with the array's size: if larger, it would index past the end, and if
    // smaller, it would leave null pointers that upDateSelectView follows. The click callback
    // keeps a reference to the slot, which holds because the array is a member and its elements
    // never move.
    for (int number = 1; number <= HandlerPvpGods::kSlots; ++number) {
        Slot& slot = m_slots[static_cast<size_t>(number - 1)];
        IWindow* panel = bind(formatText("m_Panel/m_Panel_#0", number));
        slot.card =
            panel->bindButton<ButtonCardHeadPiece>("m_BtnCardPiece", [&slot] { showCard(slot.card->getCardData()); });
        slot.card->setTag(number);
        slot.picture = slot.card->bind("m_PicCard");
        slot.stars = slot.card->bind("m_Panel");
        slot.name = panel->bind<RichLabel>("m_RichLabel");
    }
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelPvpGodsSet::onRoleInfoUpdate);
    m_handlerEvents.listen(*MsgBoxSelectPvpGodsCard::getInstance(),
                           MsgBoxSelectPvpGodsCardEvent::MSGBOXSELECTPIECE_CONFIRM, &PanelPvpGodsSet::onBuyConfirm);
    // Either event may change the candidates as well as the chosen cards, so both rebuild the
    // whole view.
    for (const auto& name : {GodsEvent::PVP_GODS_RECOMMAND, GodsEvent::PVP_GODS_SET_RESOUR})
        m_handlerEvents.listen(gods(), name, &PanelPvpGodsSet::setupUi);
    // Fills in cash and energy at once; the listener above runs only at the next change of the
    // role.
    onRoleInfoUpdate();
    return true;
}

void PanelPvpGodsSet::setupUi() {
    m_config = PvpGodsConfig::getInstance()->getPvpGodsConfigInfo();
    std::vector<Candidate> shown;
    std::vector<int> own;
    // The own cards are set aside as bare instance ids, the form in which the filter menu's
    // functions take them. The other candidates go straight into the result, so they keep the
    // handler's order and no filter hides them.
    for (const Candidate& candidate : gods().getAllPvpGodsCardList()) {
        if (candidate.kind == Candidate::Kind::Own)
            own.push_back(candidate.id);
        else
            shown.push_back(candidate);
    }
    own = MsgBoxFilterMenu::cardFilter(own, m_filter);
    MsgBoxFilterMenu::cardSort(own, m_filter.order);
    for (const int insId : own) {
        CardData card;
        card.initWithCardInsId(insId);
        // The filter returned ids only, so the candidate is put together again. Its definition is
        // the one CardConfig gives for the card's type, not the card's current one, which serves
        // only when the lookup finds nothing. The price, the recommendation and the permission to
        // plant are all looked up by this id.
        const auto* base = CardConfig::getInstance()->getCardDefFromTypeId(card.m_iTypeID, 0);
        shown.push_back({Candidate::Kind::Own, insId, base ? base->id : card.m_iDefID});
    }
    m_cards.show(shown, &PanelSelectCardItem::setupUi);
    // Only cards are planted: the hero tab has nothing to offer.
    m_heroes.clear();
    // Without today's record the refresh has no price, and is greyed rather than offered free.
    const NORMAL_BUY_COUNT_tag* refresh =
        HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::GodRuinsRefresh);
    m_BtnRefresh->setEnabled(refresh != nullptr);
    m_BtnRefresh->setGrayed(refresh == nullptr);
    m_LbNum->setText(refresh ? formatMarkup("#0", refresh->price) : std::string());
    // The set-up tells its period by the protection's time; the own ruins tell theirs by the growth's.
    m_RLSpeed->setText(trMarkup("PVP_GODS_SPEED", gods().getAllSpeedUp(), m_config.ProtectTime / kSecondsAnHour));
    upDateSelectView();
}

void PanelPvpGodsSet::upDateSelectView() {
    // The two ways out take turns: with nothing set the return button works and the start is
    // hidden, and from the first card on it is the other way round.
    const bool isAnySet = gods().getIsHaveSetCard() >= 1;
    m_BtnReturn->setWindowState(WINDOW_STATE_ENABLED, !isAnySet);
    m_BtnSetDef->setVisible(isAnySet);
    const std::vector<Candidate> set = gods().getBuyCardGroud();
    // The chosen cards fill the slots from the front: with two of them, slots 0 and 1 are drawn
    // and slot 2 is emptied. An emptied slot keeps the card data it had before, which is why it is
    // disabled as well as stripped of its picture, stars and name.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        const bool isFilled = i < set.size();
        slot.card->setWindowState(WINDOW_STATE_ENABLED, isFilled);
        slot.picture->setVisible(isFilled);
        slot.stars->setVisible(isFilled);
        slot.name->setVisible(isFilled);
        if (!isFilled)
            continue;
        const CardData card = cardOf(set[i]);
        slot.card->setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
        slot.name->setText(card.m_sDisplayName);
    }
}

// A cancelled box changes nothing. After a purchase the rows are rebuilt too, because each one's
// buy button depends on what has been chosen so far.
void PanelPvpGodsSet::onBuyConfirm(const MsgBoxSelectPvpGodsCardEvent& event) {
    if (!event.confirmed)
        return;
    upDateSelectView();
    setupUi();
}

// Three cases, by the number of cards chosen: none just closes the screen, a full set starts the
// growth without a question, and anything between asks first, since the free slots would go
// unused.
void PanelPvpGodsSet::onBtnReturnClicked() {
    const int32_t set = gods().getBuyCardGroudSize();
    if (set >= HandlerPvpGods::kSlots)
        return growAndLeave();
    if (set == 0) {
        ScreenMgr::getInstance()->popScreen();
        return;
    }
    confirm(tr("PVP_GODS_RETURN_MAIN_WIND"), {this, &PanelPvpGodsSet::growAndLeave});
}

// Pushes no screen of its own, unlike beginGrowth: the player lands on the one beneath, and the
// user info is requested again after the growth has been.
void PanelPvpGodsSet::growAndLeave() {
    gods().requestBeginGrowUp();
    ScreenMgr::getInstance()->popScreen();
    gods().requestPvpGodsUserInfo(true);
}

void PanelPvpGodsSet::onBtnSetDefenClicked() {
    if (gods().getIsHaveSetCard() >= HandlerPvpGods::kSlots)
        return beginGrowth();
    confirm(tr("PVP_GODS_PROUCES_NO_FULL"), {this, &PanelPvpGodsSet::beginGrowth});
}

// The set-up is popped before the ruins are pushed, so that it does not lie beneath them and going
// back does not lead here again.
void PanelPvpGodsSet::beginGrowth() {
    gods().requestBeginGrowUp();
    ScreenMgr::getInstance()->popScreen();
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpGodsMain);
}

void PanelPvpGodsSet::onBtnSetRefreshClick() {
    const NORMAL_BUY_COUNT_tag* refresh =
        HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::GodRuinsRefresh);
    if (!refresh)
        return notice("PVP_GODS_BUY_UNAVAILABLE");
    // Copied out of the record, because the callbacks run later, when the handler's pointer may no
    // longer be good.
    const int price = refresh->price;
    askPrice(trMarkup("PVP_GODS_REFRESH_HINT_#0", price),
             {this, [price] {
                  // This callback belongs to the handler and captures nothing of the panel, so the
                  // request does not depend on the set-up still being open. The new candidates are
                  // drawn once the handler raises an event that setupUi listens to.
                  pay(money_type::Cash, price, {&gods(), [] { gods().requestPvpGodsGetRecommand(1); }},
                      {.question = trMarkup("PVP_GODS_REFRESH_COST", price)});
              }});
}

void PanelPvpGodsSet::onBtnFilterClicked() {
    MsgBoxFilterMenu& menu = *MsgBoxFilterMenu::getInstance();
    menu.setupUi({this, &PanelPvpGodsSet::onCardMenuSelected}, m_filter);
    menu.showModal();
}

void PanelPvpGodsSet::onCardMenuSelected(const MsgBoxFilterMenuEvent& event) {
    // Kept in the panel, so that later rebuilds after a purchase or a handler event still apply
    // the player's choice.
    m_filter = event.choice;
    setupUi();
}

void PanelPvpGodsSet::onBtnLeftAndRightClick(int button) {
    // Button and tab become one number: right on the hero tab is 2 + 10 * 1 = 12, which picks the
    // hero list and moves it from page 0 to page 5. A tab other than these two matches neither
    // list, and the click is ignored.
    const int pressed = button + kTabShift * m_currentTab;
    const int heroLeft = kPageLeft + kTabShift * kHeroTab;
    const int heroRight = kPageRight + kTabShift * kHeroTab;
    List* list = pressed == kPageLeft || pressed == kPageRight ? m_Card_List
                 : pressed == heroLeft || pressed == heroRight ? m_Hero_List
                                                               : nullptr;
    if (!list)
        return;
    const bool isLeft = pressed == kPageLeft || pressed == heroLeft;
    list->scrollToPageX(list->getPageIndexX() + (isLeft ? -kPageStep : kPageStep));
}

void PanelPvpGodsSet::onRoleInfoUpdate() {
    // The tips are set along with the figures, so their texts are as old as the last update of the
    // role.
    const HandlerRole& role = *HandlerRole::getInstance();
    m_LblCash->setText(StringUtilEx::formatInt(role.getCash()));
    m_LblAction->setText(formatMarkup("#0/#1", role.getEnergy(), HandlerRole::getMaxEnergy()));
    m_LblCash->setTip(getCashTip());
    m_LblAction->setTip(getSysEnergyLeftTimeStr());
}

void ScreenPvpGodsSet::onPostEnterScreen() {
    PanelScreen::onPostEnterScreen();
    triggerTutorial("pvp_union_enter");
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::PvpHub);
}

} // namespace qf
