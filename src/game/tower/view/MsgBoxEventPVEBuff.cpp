/*
 * Shows the daily buffs in a window, one row each, and lets the player activate or level them up
 * for cash. Each row keeps its own copy of its entry, from which it draws its state, its price and
 * the time left. A click goes through `buyWith`, which reports a short balance, sends the request
 * at once or asks first; the row's answer methods send it after a Yes. The handler's events then
 * bring the new entries back to the rows, while a tick only moves the countdown.
 */
#include "game/tower/view/MsgBoxEventPVEBuff.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using BuffEvent = HandlerPveBuffEvent;

constexpr std::string_view kAddValueAction = "animation_linqu";
constexpr float kPercent = 100.0F;

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// Asks before cash is spent, unless the player has switched that off. A short balance says so and sends nothing.
void buyWith(int32_t price, std::string question, PanelEventPVEBuffItem* row,
             void (PanelEventPVEBuffItem::*onAnswer)(const MsgBoxEvent&), const Callback<>& send) {
    // A balance equal to the price is enough.
    if (price > HandlerRole::getInstance()->getCash()) {
        pay(money_type::Cash, price, send, {.question = trMarkup("PANEL_CASH_COW_SHAKE_CONFIRM_#0", price)});
        return;
    }
    if (!PlayerSettings::getPveBuffChargeWarn()) {
        send();
        return;
    }
    // `send` is not used on this path: the row's answer method makes the request itself. A change
    // to what a purchase sends must therefore be made in both places.
    ask({.message = std::move(question),
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Toggle,
         .yesText = tr("Yes"),
         .okText = tr("OK"),
         .noText = tr("NO"),
         .toggleText = tr("PVE_BUFF_NO_JUMP_HINT_RESET")},
        {row, onAnswer});
}

} // namespace

bool PanelEventPVEBuffItem::postAttachedFromXml() {
    m_LblType = bind<RichLabel>("m_LblType");
    m_BtnComon = bind<Button>("m_BtnCardHead/m_BtnComon");
    m_PicIcon = bind<Picture>("m_BtnCardHead/m_BtnComon/m_PicIcon");
    m_BtnActivation = bindButton("m_BtnActivation", &PanelEventPVEBuffItem::onBtnActivationClicked);
    m_RLActivaNeed = bind<RichLabel>("m_BtnActivation/m_RLActivaNeed");
    m_BtnReset = bindButton("m_BtnReset", &PanelEventPVEBuffItem::onBtnResetClicked);
    m_RLResetNeed = bind<RichLabel>("m_BtnReset/m_RLResetNeed");
    m_RLEffect = bind<RichLabel>("m_Panel/m_RLEffect");
    // Gets no click handler here; the row only shows or hides it.
    m_BtnUp = bind<Button>("m_Panel/m_BtnUp");
    m_RLTime = bind<RichLabel>("m_RLTime");
    m_RLRange = bind<RichLabel>("m_RLRange");
    m_RLAddValue = bind<RichLabel>("m_RLAddValue");
    return true;
}

// A float still running works on this row's label, so it is taken out of `ActionMgr` before the
// row goes.
PanelEventPVEBuffItem::~PanelEventPVEBuffItem() {
    clearItemData();
}

// Name, icon and range depend only on the buff type, so they are written here and not on updates.
// `entry.type` must not be null: the row reads it without a test, here and later from its copy.
void PanelEventPVEBuffItem::setupUi(const Entry& entry) {
    m_entry = entry;
    m_RLAddValue->setVisible(false);
    m_LblType->setText(entry.type->gameName);
    m_PicIcon->setPieceInfo(entry.type->icon);
    updateItemData(entry);
    m_RLRange->setText(trMarkup("PVE_BUFF_RANGE_EFFECTS", entry.type->minValue, entry.type->maxValue));
}

std::optional<int32_t> PanelEventPVEBuffItem::levelUpCost() const {
    if (!m_entry.levelInfo)
        return std::nullopt;
    return m_entry.levelInfo->levelUpCost;
}

void PanelEventPVEBuffItem::updateItemData(const Entry& entry) {
    // Copied first, because `showIdle`, `showRunning` and `setBtnResetGrayMode` read `m_entry` and
    // not the argument.
    m_entry = entry;
    const int64_t left = entry.getLeftTime(now());
    if (left <= 0) {
        showIdle();
        setBtnResetGrayMode();
        return;
    }
    m_BtnActivation->setVisible(false);
    m_BtnReset->setVisible(true);
    setBtnResetGrayMode();
    setCardGrayMode(false);
    // The cast drops the fraction: a rate of 0.25 shows 25, and 0.125 shows 12.
    m_RLEffect->setText(
        trMarkup("PVE_BUFF_EFFECT_DES", entry.type->displayName, static_cast<int32_t>(entry.rate * kPercent)));
    showRunning(left);
}

// Handles a buff running out, but not one starting: for a running buff it refreshes only what
// `showRunning` sets. The switch from the activation button to the reset button needs
// `updateItemData`.
void PanelEventPVEBuffItem::updateCountDownCD() {
    const int64_t left = m_entry.getLeftTime(now());
    if (left <= 0) {
        showIdle();
        return;
    }
    showRunning(left);
}

// Runs again on each tick while the buff is idle, so it must stay harmless to repeat.
void PanelEventPVEBuffItem::showIdle() {
    m_BtnActivation->setVisible(true);
    m_BtnReset->setVisible(false);
    m_RLTime->setText(tr("PVE_BUFF_NO_ACTIVATE"));
    setCardGrayMode(true);
    m_BtnUp->setVisible(true);
    m_RLEffect->setText(m_entry.type->displayName);
    m_RLActivaNeed->setInt(m_entry.type->buyCost);
}

/// A level without its record has no price and no level-up.
void PanelEventPVEBuffItem::showRunning(int64_t left) {
    const auto* level = m_entry.levelInfo;
    m_BtnUp->setVisible(level && level->levelUpRate == PveBuffConfig::kCertainLevelUp);
    m_RLTime->setText(trMarkup("PVE_BUFF_COUNT_DOWN_TIME", TimeUtil::getTimeDurationStringHMS(left)));
    const std::optional<int32_t> cost = levelUpCost();
    m_RLResetNeed->setText(cost ? std::to_string(*cost) : std::string());
}

void PanelEventPVEBuffItem::setCardGrayMode(bool gray) {
    m_BtnComon->setGrayed(gray);
}

void PanelEventPVEBuffItem::setBtnResetGrayMode() {
    // Without a level record there is no price to charge, so the button is closed, just as at the
    // maximum. At the maximum the price still shows, since `showRunning` looks only at the record.
    const bool isClosed = m_entry.isAtMaximum() || !m_entry.levelInfo;
    m_BtnReset->setGrayed(isClosed);
    m_BtnReset->setEnabled(!isClosed);
}

// Compares the stored entry with the new one, so it must run before `updateItemData` overwrites
// the stored one. A change from 10 to 25 floats 15, a fall from 25 to 10 floats the new value 10,
// and an equal value floats nothing.
void PanelEventPVEBuffItem::playAction(const Entry& entry) {
    if (m_entry.addValue == entry.addValue)
        return;
    const int32_t increase = shownIncrease(m_entry.addValue, entry.addValue);
    m_RLAddValue->setVisible(true);
    m_RLAddValue->setText(entry.type->showAsPercent == 1 ? formatText("+ #0%", increase)
                                                         : formatText("+ #0", increase));
    // Stops an earlier float first; otherwise its last step would hide the label while the new one
    // plays.
    clearItemData();
    if (ActionPtr action = act::load(m_RLAddValue, kAddValueAction))
        m_addValueAction = act::run(act::sequence(std::move(action), act::show(m_RLAddValue, false)));
}

void PanelEventPVEBuffItem::clearItemData() {
    // The id is reset in the same step, so a repeated call does nothing. `playAction`, the
    // window's `onClose` and the destructor all rely on that.
    if (m_addValueAction != kNoAction)
        ActionMgr::getInstance()->removeActionById(std::exchange(m_addValueAction, kNoAction));
}

void PanelEventPVEBuffItem::onBtnActivationClicked() {
    const int32_t price = m_entry.type->buyCost;
    // The callback copies the buff type at the click, while the answer method reads it from
    // `m_entry` when the answer arrives.
    buyWith(price, trMarkup("PVE_BUFF_ACTIVA_COST", price, m_entry.type->gameName, tr("PVE_BUFF_LEVUP_COST_HIT")), this,
            &PanelEventPVEBuffItem::onMsgBoxActivationCostClosed,
            {this, [type = m_entry.buffType] { HandlerPveBuff::getInstance()->requestActivateBuff(type); }});
}

void PanelEventPVEBuffItem::onBtnResetClicked() {
    // No record means no price, and the click ends here, even if the button was not disabled.
    const std::optional<int32_t> price = levelUpCost();
    if (!price)
        return;
    buyWith(*price, trMarkup("PVE_BUFF_LEVUP_COST", *price, m_entry.type->gameName), this,
            &PanelEventPVEBuffItem::onMsgBoxLevelupBuffCostClosed,
            {this, [type = m_entry.buffType] { HandlerPveBuff::getInstance()->requestLevelupBuff(type); }});
}

void PanelEventPVEBuffItem::onMsgBoxActivationCostClosed(const MsgBoxEvent& answer) {
    // The toggle is an answer of its own and buys nothing. Ticking it stores false as the warning
    // setting, so the next purchase that the cash covers is sent without a question. Any other
    // button leaves everything as it is.
    if (answer.button == MsgBoxEvent::Yes)
        HandlerPveBuff::getInstance()->requestActivateBuff(m_entry.buffType);
    else if (answer.button == MsgBoxEvent::Toggle)
        PlayerSettings::setPveBuffChargeWarn(!answer.toggleChecked);
}

void PanelEventPVEBuffItem::onMsgBoxLevelupBuffCostClosed(const MsgBoxEvent& answer) {
    // Uses the same setting as the activation, so switching the question off in one place silences
    // both.
    if (answer.button == MsgBoxEvent::Yes)
        HandlerPveBuff::getInstance()->requestLevelupBuff(m_entry.buffType);
    else if (answer.button == MsgBoxEvent::Toggle)
        PlayerSettings::setPveBuffChargeWarn(!answer.toggleChecked);
}

void MsgBoxEventPVEBuff::open() {
    if (HandlerPveBuff::isEnabled())
        getInstance()->showModal();
}

bool MsgBoxEventPVEBuff::postAttachedFromXml() {
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::PveBuff); });
    bindButton("m_BtnClose", &MsgBoxEventPVEBuff::closeModal);
    // The template must be bound before the next line empties the list that contains it.
    m_rows.bind(*this, "m_ListPVEBuffItem/m_ItemTemplate");
    bind("m_ListPVEBuffItem")->removeAllChildren();
    bind<RichLabel>("m_PictureMirror/m_LblTiTel");
    bind<RichLabel>("m_LblDes");
    return true;
}

void MsgBoxEventPVEBuff::onShow() {
    HandlerPveBuff& buffs = *HandlerPveBuff::getInstance();
    // A new list may change which buffs exist, so the rows are rebuilt. They then already hold the
    // entries that the refresh compares, so no increase floats; the activation and level-up events
    // below skip the rebuild and can show one.
    whileShown().listen(buffs, BuffEvent::PVE_BUFF_LIST, [this] {
        setupUi();
        refrehWindItem(true);
    });
    whileShown().listen(buffs, {BuffEvent::PVE_BUFF_ACTIVATE, BuffEvent::PVE_BUFF_LEVUP},
                        [this] { refrehWindItem(true); });
    tickWhileShown({this, [this] { refrehWindItem(false); }});
    setupUi();
}

// Ends running floats at the close instead of leaving them to the rows' destructors.
void MsgBoxEventPVEBuff::onClose() {
    for (PanelEventPVEBuffItem* row : m_rows.all())
        row->clearItemData();
}

/// In the order of the buff types, so that a gap in them leaves no row of another type in its place.
void MsgBoxEventPVEBuff::setupUi() {
    m_buffs = HandlerPveBuff::getInstance()->getTvPevBuff();
    // Sorts the window's own copy; the handler's list keeps its order.
    std::ranges::sort(m_buffs, {}, &HandlerPveBuff::Pve_Buff_Info_Tag::buffType);
    m_rows.show(m_buffs, &PanelEventPVEBuffItem::setupUi);
}

PanelEventPVEBuffItem* MsgBoxEventPVEBuff::findRow(int32_t buffType) const {
    for (PanelEventPVEBuffItem* row : m_rows.all()) {
        if (row->getBuffType() == buffType)
            return row;
    }
    return nullptr;
}

void MsgBoxEventPVEBuff::refrehWindItem(bool isChange) {
    // This copy is not sorted, so an entry's position says nothing about its row, and `findRow`
    // matches by buff type. A type that has no row yet is skipped until `setupUi` builds one.
    m_buffs = HandlerPveBuff::getInstance()->getTvPevBuff();
    for (const auto& entry : m_buffs) {
        PanelEventPVEBuffItem* row = findRow(entry.buffType);
        if (!row)
            continue;
        if (isChange) {
            // The order matters: after `updateItemData` the old add value would be gone and no
            // increase would show.
            row->playAction(entry);
            row->updateItemData(entry);
        } else {
            row->updateCountDownCD();
        }
    }
}

} // namespace qf
