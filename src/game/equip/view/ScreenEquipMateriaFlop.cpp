/*
 * Draws the materia pool held by HandlerEquipMateria and turns taps into buy and refresh requests.
 * Entering asks the handler for the pool, and its GET and REFRESH events run setupUi, which
 * redraws every card and the prize list from scratch. A tap on a covered card stores its position,
 * then passes the full-bag question, the free-buy check and the price box before sendBuy sends
 * that position. A refresh takes a shorter path of the same shape. The shuffle only moves buttons
 * and ends in setupUi as well.
 */
#include "game/equip/view/ScreenEquipMateriaFlop.h"

#include "base/Translate.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/PanelMaterFlopItem.h"
#include "game/equip/view/PoolPrize.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "gui/actions/CompositeActions.h"
#include "gui/actions/ControlActions.h"
#include "gui/actions/Tweens.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using MaxState = HandlerEquipMateria::MaxState;

/// The legs of a shuffle: to the centre, back, to the centre and back again.
constexpr float kShuffleLegs[] = {0.5F, 0.3F, 0.3F, 0.15F};
/// The shuffle's end redraws the pool once these have gathered.
constexpr size_t kFirstCard = 0;
constexpr size_t kLastCard = PanelEquipMateriaFlop::kCards - 1;
// The smallest multiplier that is shown: 1 hides the picture, 2 shows it as x2.
constexpr int kMultiplierShown = 2;

HandlerEquipMateria& materia() {
    return *HandlerEquipMateria::getInstance();
}

int discount() {
    return PanelEquipMateriaFlop::hooks().getPricePercent();
}

/// What the next buy costs, with the random event's discount.
int64_t discountedPrice() {
    // Widened before the multiplication, which could overflow an int, and divided last so that
    // only the result is rounded down: a cost of 15 at half of kFullPrice gives 7.
    return static_cast<int64_t>(materia().getPoolBuyCost()) * discount() / PriceOptions::kFullPrice;
}

// None gives an empty key; onCardClicked asks only for the other states.
std::string_view fullBagKey(MaxState state) {
    switch (state) {
    case MaxState::Stone: return "EQUIP_MATER_BG_HAVE_STONE_MAX";
    case MaxState::Materia: return "EQUIP_MATER_BG_HAVE_MAX";
    case MaxState::Kinds: return "EQUIP_MATER_BG_MAX";
    case MaxState::None: break;
    }
    return {};
}

} // namespace

PanelEquipMateriaFlop::Hooks& PanelEquipMateriaFlop::hooks() {
    // Created at the first call and shared by all panels of this type, so a hook set here outlives
    // any one of them.
    static Hooks all;
    return all;
}

PanelEquipMateriaFlop::~PanelEquipMateriaFlop() {
    // A shuffle that is still running would call back into a panel that is gone.
    for (size_t index = 0; index < kCards; ++index) {
        // The centre card is never given a shuffle, so it has none to remove.
        if (index != kCentreCard)
            ActionMgr::getInstance()->removeActionById(m_cards[index].shuffle);
    }
}

bool PanelEquipMateriaFlop::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    IWindow& show = *bind<Panel>("m_PanelShow");
    IWindow& gamble = *show.bind<Panel>("m_PanelGamble");
    IWindow& effects = *bind<Panel>("m_fvx");
    effects.setVisible(true);
    for (size_t index = 0; index < kCards; ++index) {
        Card& card = m_cards[index];
        card.button = gamble.bind<Button>(formatText("m_BtnGamble_#0", index));
        // Tags count from 1, like openedSlot in the pool's cells; the tag later becomes the
        // position that is sent with a buy.
        card.button->setTag(static_cast<int>(index) + 1);
        card.cover = card.button->bind<Picture>("m_PicCover");
        card.head.bind(*card.button);
        card.multi = card.button->bind<RichLabel>("m_RLMulti");
        // Taken from the layout before anything moves; each shuffle starts from this place and
        // must end on it.
        card.home = card.button->getPosition();
        // The effects are numbered from 1 and the buttons from 0: index 0 pairs m_BtnGamble_0 with
        // m_Picture01.
        card.effect = effects.bind<Picture>(formatText("m_Picture0#0", index + 1));
        card.cover->setVisible(true);
        card.effect->setVisible(false);
        ActionMgr::getInstance()->runWindowAction(card.effect);
    }
    m_BtnShuffle = bindButton("m_BtnShuffle", &PanelEquipMateriaFlop::onBtnShuffle);
    m_BtnGet = bindButton("m_BtnGet", &PanelEquipMateriaFlop::onBtnGet);
    m_RLCost = m_BtnGet->bind<RichLabel>("m_RLCost");
    m_PictureHint = bind<Picture>("m_PictureHint");
    m_PictureMulte = bind<Picture>("m_PictureMulte");
    auto* multCard = m_PictureMulte->bind<Button>("m_BtnGamble_Mult");
    m_multHead.bind(*multCard);
    m_multText = multCard->bind<RichLabel>("m_RLMulti");
    m_PicEquipBox = bind<PictureMarking>("m_ButtonStorageBox/m_PicEquipBox");
    m_PicEquipBox->setCount(0);
    bindButton("m_ButtonStorageBox", &PanelEquipMateriaFlop::onBtnStorageBox);
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(HelpMode::Materia); });
    m_ListItem = bind<IWindow>("m_ListItem");
    m_items.bind(*this, "m_ListItem/m_PanelMaterFlopItem");
    // Both events lead to the same full redraw, so setupUi must cope with running any number of
    // times.
    m_handlerEvents.listen(materia(), HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_GET, &PanelEquipMateriaFlop::setupUi);
    m_handlerEvents.listen(materia(), HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_REFRESH,
                           &PanelEquipMateriaFlop::setupUi);
    return true;
}

void PanelEquipMateriaFlop::onPreEnterScreen() {
    // The pool has been seen; the flag belongs to the player, who is known only once signed in.
    materia().hooks.setPoolFirstState(false);
    // Nothing is drawn here: setupUi runs when the handler raises its event for the pool.
    materia().requestEquipmentMaterialRPoolGet();
}

// Works in two passes: the first covers all cards and makes them clickable, the second turns up
// those that a cell names as opened. A card that no cell names therefore stays covered and can be
// bought.
void PanelEquipMateriaFlop::setupUi() {
    const MsgEquipmentMaterialRPool& pool = materia().getPool();
    m_PicEquipBox->setCount(materia().getEquipMateriaUpgradeCount());
    for (Card& card : m_cards) {
        card.cover->setVisible(true);
        card.effect->setVisible(true);
        card.head.clear();
        card.multi->setVisible(false);
        card.button->setTip({});
        // Drops the click handler of the previous redraw; without this, handlers would pile up and
        // one tap would run onCardClicked several times.
        card.button->unregisterEvent(this);
        m_handlerEvents.listen(*card.button, ButtonEvent::BUTTON_CLICKED,
                               [this, position = card.button->getTag()] { onCardClicked(position); });
    }
    for (const UserMaterialPoolCell& cell : pool.cells) {
        // A cell that no card has opened holds a slot below 1. The check also keeps the index
        // inside m_cards: slot 1 is card 0, slot 9 is card 8.
        if (cell.openedSlot < 1 || cell.openedSlot > static_cast<int>(kCards))
            continue;
        Card& card = m_cards[static_cast<size_t>(cell.openedSlot - 1)];
        card.cover->setVisible(false);
        card.effect->setVisible(false);
        // An opened card loses the handler from the first pass, so a tap on it starts no second
        // buy.
        card.button->unregisterEvent(this);
        card.head.setCount(formatText("#0", cell.count));
        switch (static_cast<PoolPrize>(cell.kind)) {
        case PoolPrize::Materia: {
            EquipMateria prize;
            prize.initWithEquipMateriaDefId(cell.materiaDefId);
            card.head.show(prize, false);
            // Written again after show, so the cell's count stands whatever show put there.
            card.head.setCount(formatText("#0", cell.count));
            card.button->setTip(prize.name);
            break;
        }
        case PoolPrize::Multiplier:
            card.button->setTip(tr("EQUIP_MATER_FLOP_MULT_TIP_#0", cell.count));
            // The multiplier text already carries the number, so the count set above is hidden.
            card.head.count->setVisible(false);
            card.multi->setText(formatText("x#0", cell.count));
            card.multi->setVisible(true);
            break;
        case PoolPrize::Cash:
            card.head.icon->setPieceInfo(kPoolCashIcon);
            card.head.icon->setVisible(true);
            card.button->setTip(tr("CASH_TIP_#0", cell.count));
            break;
        }
    }
    m_ListItem->setVisible(true);
    m_BtnShuffle->setVisible(false);
    m_BtnGet->setVisible(true);
    const bool hasFreeBuys = materia().getBuyFreeCount() > 0;
    m_PictureHint->setVisible(hasFreeBuys);
    // The cost is shown only when no free refresh is left, the same test by which onBtnGet decides
    // whether to charge.
    m_RLCost->setVisible(materia().getRefreshFreeCount() < 1);
    m_RLCost->setText(formatText("#0", materia().getPoolRefreshCost()));
    m_items.show(pool.cells, &PanelMaterFlopItem::setupUi);

    // Returns early, so whatever must happen on each redraw belongs above this point.
    if (pool.multiplier < kMultiplierShown) {
        m_PictureMulte->setVisible(false);
        return;
    }
    // This head is used for its count alone; its picture parts are hidden.
    m_multHead.quality->setVisible(false);
    m_multHead.icon->setVisible(false);
    m_multHead.count->setText(formatText("X #0", pool.multiplier));
    m_PictureMulte->setVisible(true);
    m_multText->setText(formatText("x#0", pool.multiplier));
    m_multText->setVisible(true);
}

void PanelEquipMateriaFlop::onCardClicked(int position) {
    // Kept in a member because the buy may be sent only after one or two boxes have been answered.
    m_chosenPosition = position;
    // A full bag does not refuse the buy; it only puts a question in front of it, and a yes goes
    // on in onFullBagConfirmed.
    const MaxState state = materia().getEquipMaterMaxState(true, false);
    if (state != MaxState::None) {
        confirm(tr(fullBagKey(state)), {this, &PanelEquipMateriaFlop::onFullBagConfirmed});
        return;
    }
    if (materia().getBuyFreeCount() > 0)
        return sendBuy();
    askPrice();
}

// Reads the free count anew, since it may have changed while the question was open.
void PanelEquipMateriaFlop::onFullBagConfirmed() {
    // A free buy costs nothing, so no balance is checked for it.
    if (materia().getBuyFreeCount() > 0)
        return sendBuy();
    askPrice();
}

void PanelEquipMateriaFlop::askPrice() {
    // A price past the range of prices holds at its largest, which no purse covers: the check below refuses it.
    const int price = materia().getPoolBuyCost();
    MsgBoxCommon& box = *MsgBoxCommon::getInstance();
    box.setupUi({.message = tr("EQUIP_MATER_FLOP_BUY_SELECT_#0_#1", discountedPrice()),
                 .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No},
                {this, &PanelEquipMateriaFlop::onPriceAnswer});
    // The button gets the undiscounted price and the percent separately, whereas payForBuy charges
    // the sum from discountedPrice.
    box.setMoneyButton(price, EShopMoney::Cash, std::string(Question::STR_YES), {.discountPercent = discount()});
    box.showModal();
}

void PanelEquipMateriaFlop::onPriceAnswer(const MsgBoxEvent& answer) {
    if (answer.button == MsgBoxEvent::Yes)
        payForBuy();
}

// The price is worked out again at this moment, not carried over from the box. The buy request is
// handed to pay as its follow-up, not sent from here.
void PanelEquipMateriaFlop::payForBuy() {
    pay(money_type::Cash, discountedPrice(), {this, &PanelEquipMateriaFlop::sendBuy});
}

void PanelEquipMateriaFlop::sendBuy() {
    materia().requestEquipmentMaterialRBuyReq(m_chosenPosition);
}

void PanelEquipMateriaFlop::onBtnGet() {
    if (materia().getRefreshFreeCount() >= 1) {
        confirm(tr("EQUIP_MATER_FLOP_BUY_FREE_REFRESH_GROUND"), {this, &PanelEquipMateriaFlop::sendRefresh});
        return;
    }
    const int price = materia().getPoolRefreshCost();
    // The lambda copies the price, so the sum that was asked about is the sum that is paid, even
    // if the handler's cost changes meanwhile.
    confirm(tr("EQUIP_MATER_FLOP_BUY_REFRESH_#0", price),
            {this, [this, price] { pay(money_type::Cash, price, {this, &PanelEquipMateriaFlop::sendRefresh}); }});
}

void PanelEquipMateriaFlop::sendRefresh() {
    materia().requestEquipmentMaterialRPoolRefresh();
}

// Sends each card but the centre one to the centre and home twice, then redraws. Each card runs
// its own sequence under its own id, which lets a later shuffle or the destructor remove it.
void PanelEquipMateriaFlop::onBtnShuffle() {
    materia().hooks.setPoolFirstState(false);
    ActionMgr& actions = *ActionMgr::getInstance();
    const Vector3 centre = m_cards[kCentreCard].home;
    size_t started = 0;
    for (size_t index = 0; index < kCards; ++index) {
        if (index == kCentreCard)
            continue;
        Card& card = m_cards[index];
        // Covered and emptied before moving, so no prize shows on the way; setupUi brings the
        // opened ones back.
        card.cover->setVisible(true);
        card.head.clear();
        auto moves = std::make_unique<ActionSequeue>(card.button, card.shuffle);
        bool toCentre = true;
        // The direction flips after each leg: 0.5 to the centre, 0.3 home, 0.3 to the centre, 0.15
        // home. The number of legs must stay even, or the cards would end stacked on the centre.
        for (const float seconds : kShuffleLegs) {
            moves->addAction(std::make_unique<ActionMoveTo>(card.button, toCentre ? card.home : centre,
                                                            toCentre ? centre : card.home, seconds));
            toCentre = !toCentre;
        }
        if (index == kFirstCard || index == kLastCard)
            moves->addAction(std::make_unique<ActionCallback>(this, [this] { setupUi(); }));
        // A shuffle still running under this id is removed first, so two sequences never pull at
        // the same button.
        actions.removeActionById(card.shuffle);
        started += actions.runAction(std::move(moves)) ? 1 : 0;
    }
    // If one of the sequences was not accepted, it may be one that carries the redraw, so the pool
    // is drawn at once and the cards do not stay covered.
    if (started < kCards - 1)
        setupUi();
}

void PanelEquipMateriaFlop::onBtnStorageBox() {
    PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_BOX, PanelEquipMateriaPack::BOX_HAVE_MATERIA);
}

} // namespace qf
