/*
 * Runs one mix from picks to outcome. setupUi loads a formula by its index and empties the slots;
 * the player or autoFill fills them, and each instance picked is also entered in
 * FilterSelectedCard, the set shared by the slots. onBtnMix leads to requestMixItem, through the
 * payment if there is cash to pay, and the answer comes back as CARD_MIX_ITEM to onMixItem, which
 * empties the spent slots and opens the result box. setupUi, requestMixItem, autoFill and
 * onMixItem each look the formula up again and stop if it is gone.
 */
#include "game/activity/view/PanelCardMixMain.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/activity/model/CardMixRules.h"
#include "game/activity/model/FilterSelectedCard.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/CardMixFaces.h"
#include "game/activity/view/MsgBoxMixReward.h"
#include "game/activity/view/MsgboxCardMixLucky.h"
#include "game/activity/view/PanelCardMixMainItem.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using CardMixRules::isKind;

/// What a mix makes.
constexpr int kOneResult = 1;
/// The price plate stands within the mix button's rim, narrower than a money button alone.
constexpr float kPriceWidth = 154;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

MsgboxCardMixLucky& luckyBox() {
    return *MsgboxCardMixLucky::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

bool PanelCardMixMain::initialize() {
    // The set of picks is set up and torn down with this panel, so its users test getInstance for
    // null first.
    FilterSelectedCard::initialize();
    return true;
}

void PanelCardMixMain::terminate() {
    m_ticker.release();
    FilterSelectedCard::terminate();
}

void PanelCardMixMain::reset() {
    // The next player's picks start from nothing.
    if (FilterSelectedCard* picked = FilterSelectedCard::getInstance())
        picked->clearMixMatInstId();
}

bool PanelCardMixMain::postAttachedFromXml() {
    m_BtnLuckyTicket = bindButton("m_PanelUp/m_BtnLuckyTicket", &PanelCardMixMain::onBtnLuckyTicket);
    bindButton("m_BtnHelp", &PanelCardMixMain::onBtnHelp);
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_LblProtect = bind<RichLabel>("m_PicProtect/m_LblProtect");
    m_LblProtect->setInt(0);
    m_GridList = bind("m_GridList");
    m_slots.bind(*this, "m_GridList/m_PanelMat", [this](PanelCardMixMainItem& slot) {
        m_handlerEvents.listen(slot, MsgboxMixEvent::MIX_MAT_PROTECT_UPDATE, &PanelCardMixMain::updateCashCost);
    });
    m_BtnMixHead = bind<ButtonReward>("m_PanelDown/m_BtnMixHead");
    m_LblHeadName = bind<RichLabel>("m_PanelDown/m_LblHeadName");
    m_lblDoubleTip = bind<RichLabel>("m_PanelDown/m_lblDoubleTip");
    bindButton("m_PanelDown/m_BtnAuto", &PanelCardMixMain::autoFill);
    m_BtnMix = bindButton("m_PanelDown/m_BtnMix", &PanelCardMixMain::onBtnMix);
    m_BtnMoneyType = m_BtnMix->bind<MoneyButton>("m_BtnMoneyType");
    // The price is part of the mix button: a touch on it mixes.
    m_BtnMoneyType->setTouchable(false);
    m_BtnMoneyType->setSize(kPriceWidth, m_BtnMoneyType->getSize().y, m_BtnMoneyType->getSize().z);

    m_handlerEvents.listen(luckyBox(), MsgboxMixEvent::MIX_LUCKY_UPDATE, &PanelCardMixMain::onMixLuckyUpdate);
    HandlerActivity& handler = activity();
    m_handlerEvents.listen(handler, HandlerActivityEvent::CARD_MIX_ITEM, &PanelCardMixMain::onMixItem);
    m_handlerEvents.listen(*MsgBoxMixReward::getInstance(), MsgBoxMixRewardEvent::MSG_BOX_MIX_REWARD_CLOSE,
                           [this] { setMatVisible(true); });
    return true;
}

void PanelCardMixMain::onPreEnterScreen() {
    // The guard holds the timer, so the one-second refresh of the double tip runs only between
    // entering and leaving the screen.
    m_ticker = everySecond({this, &PanelCardMixMain::updateCD});
}

void PanelCardMixMain::onPostExitScreen() {
    m_ticker.release();
}

void PanelCardMixMain::setupUi(int32_t formulaIndex) {
    m_formulaIndex = formulaIndex;
    const MIX::ActFormula* formula = activity().getCardMix().findFormula(formulaIndex);
    if (!formula)
        return;
    m_doubleStartTime = formula->doubleStartTime;
    m_doubleEndTime = formula->doubleEndTime;
    const MIX::Formula& mix = formula->formula;

    m_slots.fit(mix.materials.size());
    for (size_t slot = 0; slot < mix.materials.size(); ++slot)
        m_slots[slot].setupUiByType(mix.materials[slot]);

    if (const auto name = CardMixFaces::showType(*m_BtnMixHead, mix.resultKind, mix.resultTypeId))
        m_LblHeadName->setText(*name);
    m_BtnMoneyType->setNum(mix.price, static_cast<EShopMoney>(mix.moneyType), {.forceVisible = true});
    // The box finds the chosen ticket again in the list, which may have changed; the caption follows it.
    MsgboxCardMixLucky& lucky = luckyBox();
    lucky.setupUi(activity().getCardMix().mixLuckyTickets);
    m_BtnLuckyTicket->setText(lucky.getLuckyText());
    if (FilterSelectedCard* picked = FilterSelectedCard::getInstance())
        picked->clearMixMatInstId();
    // The sum reads the ticket and the slots, so it must follow the set-up of both.
    updateCashCost();
    updateCD();
    setMatVisible(true);
}

// Only protected slots add to the ticket's cost: a ticket at 20 with protections at 30 and 50
// gives 100, and an unprotected slot gives 0.
int32_t PanelCardMixMain::getCashCost() const {
    int32_t total = luckyBox().getCurrCost();
    for (const PanelCardMixMainItem* slot : m_slots.all())
        total += slot->getStarConst();
    return total;
}

void PanelCardMixMain::updateCashCost() {
    m_LblProtect->setInt(getCashCost());
}

void PanelCardMixMain::updateCD() {
    m_lblDoubleTip->setVisible(CardMixRules::inDoubleWindow(m_doubleStartTime, m_doubleEndTime, now()));
}

void PanelCardMixMain::setMatVisible(bool visible) {
    m_GridList->setVisible(visible);
}

void PanelCardMixMain::onBtnLuckyTicket() {
    luckyBox().showModal();
}

void PanelCardMixMain::onBtnHelp() {
    MsgBoxHelp::show(HelpMode::Mix);
}

void PanelCardMixMain::onMixLuckyUpdate() {
    m_BtnLuckyTicket->setText(luckyBox().getLuckyText());
    updateCashCost();
}

void PanelCardMixMain::onBtnMix() {
    // Two prices are at work: the formula's own, tested here through the money button, and the
    // cash for ticket and protections, which goes through pay.
    if (!m_BtnMoneyType->checkMoneyIsEnough())
        return;
    const int32_t total = getCashCost();
    if (total <= 0) {
        requestMixItem();
        return;
    }
    // The request is handed to pay as its follow-up, so requestMixItem reads formula, time and
    // slots itself instead of relying on what held at the click.
    pay(money_type::Cash, total, {this, &PanelCardMixMain::requestMixItem}, {.question = tr("CARD_MIX_TRADE_TIP")});
}

void PanelCardMixMain::requestMixItem() {
    const MIX::ActFormula* formula = activity().getCardMix().findFormula(m_formulaIndex);
    if (!formula)
        return;
    // The end itself still mixes.
    if (saturatingSub(formula->endTime, now()) < 0) {
        // With an end at 1000, a request at 1000 has a difference of 0 and goes on, while one at
        // 1001 has -1 and lands here.
        notice("CARD_MIX_TIME_OUT");
        ScreenMgr::getInstance()->popScreen();
        return;
    }
    std::vector<MIX::Material> materials;
    std::vector<uint8_t> protectedSlots;
    const std::vector<PanelCardMixMainItem*> slots = m_slots.all();
    // One empty slot stops the whole request. Materials go out in slot order and protectedSlots
    // holds places in that order: protecting the first and fourth slot gives 0 and 3.
    for (size_t index = 0; index < slots.size(); ++index) {
        if (!slots[index]->hasPick()) {
            notice("CARD_MIX_NO_ENOUGH");
            return;
        }
        materials.push_back(slots[index]->getMaterial());
        if (slots[index]->getIsProtect())
            protectedSlots.push_back(static_cast<uint8_t>(index));
    }
    // With every material kept, the result needs a place of its own.
    if (protectedSlots.size() == static_cast<size_t>(CardMixRules::kSlots)) {
        const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
        // Both limits are tested whatever the formula makes, and a true from either ends the
        // request. With even one material unprotected, neither is tested.
        if (bags.checkMaxCardNum(kOneResult) || bags.checkMaxHeroNum(kOneResult))
            return;
    }
    activity().requestMix(formula->formula.formulaId, luckyBox().getCurrLuckyId(), std::move(materials),
                          std::move(protectedSlots));
}

void PanelCardMixMain::onMixItem() {
    const CardMixState& mix = activity().getCardMix();
    const MIX::ActFormula* formula = mix.findFormula(m_formulaIndex);
    if (!formula)
        return;
    // A copy, because the loop below writes the used types into it for the result box, while the
    // handler's formula must keep its star requirements.
    MIX::Formula used = formula->formula;
    const bool success = mix.mixResult == CardMixState::kSucceeded;
    FilterSelectedCard* picked = FilterSelectedCard::getInstance();
    const std::vector<PanelCardMixMainItem*> slots = m_slots.all();
    for (size_t index = 0; index < slots.size() && index < used.materials.size(); ++index) {
        PanelCardMixMainItem& slot = *slots[index];
        // Read before the slot is emptied, since setupUiByType sets the chosen type back to 0.
        const int32_t typeUsed = slot.getChosenTypeId();
        if (!success && slot.hasPick() && !slot.getIsProtect()) {
            // That material is spent.
            const MIX::Material lost = slot.getMaterial();
            // Emptying overwrites the pick, which is why lost was copied first; it then names the
            // instance to take out of the set.
            slot.setupUiByType(used.materials[index]);
            if (picked)
                picked->eraseMixMatInstId(static_cast<ERewardItemType>(lost.itemKind), lost.value);
        }
        // The result box shows the type that was used, also for a material of a star.
        if (CardMixRules::isMode(used.materials[index], CardMixRules::MatchMode::SameStar))
            used.materials[index].value = typeUsed;
    }
    MsgBoxMixReward& box = *MsgBoxMixReward::getInstance();
    const bool shows =
        isKind(mix.mixResultKind, ERewardItemType::Card) || isKind(mix.mixResultKind, ERewardItemType::Hero);
    if (isKind(mix.mixResultKind, ERewardItemType::Card))
        box.setupCard(used, mix.mixResultId, success);
    else if (isKind(mix.mixResultKind, ERewardItemType::Hero))
        box.setupHero(used, mix.mixResultId, success);
    if (shows)
        box.showModal();
    // Success starts the formula afresh with all slots empty; after a failure the protected picks
    // stay and only the cost is refreshed. setupUi shows the slots, so the final setMatVisible has
    // to come after it.
    if (success)
        setupUi(m_formulaIndex);
    else
        updateCashCost();
    // The slots wait behind the result box until it closes; with no box to close they stay in view.
    setMatVisible(!shows);
}

void PanelCardMixMain::autoFill() {
    const MIX::ActFormula* formula = activity().getCardMix().findFormula(m_formulaIndex);
    FilterSelectedCard* picked = FilterSelectedCard::getInstance();
    if (!formula || !picked)
        return;
    // Clearing first makes the old picks available to all slots again. The set refuses an instance
    // already entered: with candidates 9 and 7 for two slots alike, the first takes 9, the second
    // is refused 9 and takes 7.
    picked->clearMixMatInstId();
    const std::vector<PanelCardMixMainItem*> slots = m_slots.all();
    for (size_t index = 0; index < slots.size() && index < formula->formula.materials.size(); ++index) {
        const MIX::Material& required = formula->formula.materials[index];
        const auto kind = static_cast<ERewardItemType>(required.itemKind);
        bool filled = false;
        for (const int32_t candidate : CardMixRules::candidatesOf(required)) {
            const bool locked = kind == ERewardItemType::Card
                                    ? HandlerRole::isCardLocked(candidate, GameDefine::INSTANCE_SRC_ROLE)
                                    : HandlerRole::isHeroLocked(candidate, GameDefine::INSTANCE_SRC_ROLE);
            if (!locked && picked->setMixMatInstId(kind, candidate)) {
                slots[index]->updateCardbyInstId(candidate);
                filled = true;
                break;
            }
        }
        // A slot that keeps its pick keeps it to itself, or else gives it up: no card may stand in two slots.
        PanelCardMixMainItem& slot = *slots[index];
        // The pick is entered again because the clearing took it out. If an earlier slot has taken
        // it by now, this slot goes back to its bare requirement and loses its protection.
        if (!filled && slot.hasPick() && !picked->setMixMatInstId(kind, slot.getMaterial().value))
            slot.updateCardByType();
    }
    // A filled slot may hold another star now and an emptied one has lost its protection, so the
    // sum is taken once at the end.
    updateCashCost();
}

} // namespace qf
