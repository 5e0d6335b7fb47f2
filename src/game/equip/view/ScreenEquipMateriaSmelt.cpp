/*
 * Shows the smelting queue and the pool of materia, and turns drags and clicks into requests to
 * HandlerEquipMateria. The handler holds the queue; the panel draws from a copy in m_slots, which
 * onEquipMaterialEvent replaces on entry, on the handler's EQUIPMATERIA_SMELT event and when a
 * countdown runs out. A tick each second between entering and leaving the screen redraws the
 * remaining time. Pool icons, pool definitions and drop events share one index, as slot windows,
 * button tags and m_slots share another. Questions that lead to a request remember their slot in
 * m_selectedSlot, or read the price again when they are answered.
 */
#include "game/equip/view/ScreenEquipMateriaSmelt.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/PictureMove.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/CompositeActions.h"
#include "gui/actions/ControlActions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using State = E_MATERIALSMELT_STATE;
using Kind = EquipMateriaConfig::Kind;

constexpr std::string_view kChosenColour = "cs_yellowTxt02";
constexpr std::string_view kOtherColour = "cs_White";
constexpr std::string_view kWhiteButton = "bs_common_button_bg_07";
constexpr std::string_view kGreenButton = "bs_common_button_bg_06";
// The button values are flags, joined into one mask. The box thus offers three answers, and
// onCommitClearCD has to tell Yes from the other two.
constexpr uint32_t kAskButtons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close;

HandlerEquipMateria& materia() {
    return *HandlerEquipMateria::getInstance();
}

// Smelts end at a time set by the server, so the countdown is measured against the server's clock
// and not the device's.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

// The actions run in the shared ActionMgr, and the flash ends in a callback that captures this
// panel. Each is removed by its id here so that none runs on after its windows are gone.
PanelEquipMateriaSmelt::~PanelEquipMateriaSmelt() {
    ActionMgr& actions = *ActionMgr::getInstance();
    for (const ActionId id : {m_effectAction, m_refreshAction, m_arrowAction})
        actions.removeActionById(id);
}

// Binds the controls, puts them in their empty state and registers the listeners. Nothing is drawn
// from the handler yet; that waits for onPreEnterScreen. The windows inside a button or panel are
// bound through it, so the parent has to be bound first.
bool PanelEquipMateriaSmelt::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    auto* refresh = bindButton("m_ButtonRefresh", &PanelEquipMateriaSmelt::onBtnMaterFlopClick);
    m_refreshPrompt = refresh->bind<Picture>("m_Picture");
    m_PicHaveTask = refresh->bind<Picture>("m_PicHaveTask");
    auto* storage = bindButton("m_ButtonStorageBox", &PanelEquipMateriaSmelt::onBtnMaterPackClick);
    m_PicEquipBox = storage->bind<PictureMarking>("m_PicEquipBox");
    m_PicEquipBox->setCount(0);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_PicGreenStatus = m_TabBar->bind<Picture>("m_Button_Green/m_PicGreenStatus");
    m_RLGreenName = m_TabBar->bind<RichLabel>("m_Button_Green/m_RLGreenName");
    m_PicWhiteStatus = m_TabBar->bind<Picture>("m_Button_white/m_PicWhiteStatus");
    m_RLWhiteName = m_TabBar->bind<RichLabel>("m_Button_white/m_RLWhiteName");
    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &PanelEquipMateriaSmelt::onMaintypeChanged);

    IWindow& show = *bind<Panel>("m_PanelShow");
    auto* target = show.bind<Button>("m_BtnTraget");
    auto* second = show.bind<Button>("m_BtnTraget_2");
    for (size_t index = 0; index < kPoolSize; ++index) {
        // Names in the layout count from 1 and indexes from 0: index 0 binds m_Btn_Materia_1, and
        // index 11 binds m_Btn_Materia_12.
        m_poolButtons[index] = show.bind<Button>(formatText("m_Btn_Materia_#0", index + 1));
        m_poolButtons[index]->setTag(static_cast<int>(index));
        m_poolIcons[index] = show.bind<PictureMove>(formatText("m_PicIcon_#0", index + 1));
        m_poolIcons[index]->setTag(static_cast<int>(index));
        // Both target buttons are handed to each icon as places to drop it. The listener below
        // captures the index by value, so a drop leads straight to the entry of m_pool that the
        // icon shows.
        m_poolIcons[index]->setPictureMoveInit(target, second, true);
        m_handlerEvents.listen(*m_poolIcons[index], PictureMoveEvent::PICTURE_INSIDE_TARGET,
                               [this, index] { onPictureInsideTaget(index); });
    }

    IWindow& slots = *bind<Panel>("m_PanelSelect");
    for (size_t index = 0; index < kSlots; ++index) {
        IWindow& window = *slots.bind<Panel>(formatText("m_PanelSelect_#0", index + 1));
        SlotWindow& slot = m_slotWindows[index];
        const int tag = static_cast<int>(index);
        // One button serves two purposes: what a click does depends on the state of the slot at
        // that moment, not on anything fixed here.
        slot.select = window.bindButton("m_ButtonSelect", [this, tag] { onBtnSmeltClearCDAndGetMaterClick(tag); });
        slot.head.bind(*slot.select);
        slot.get = window.bind<RichLabel>("m_RLGet");
        slot.cd = window.bind<RichLabel>("m_RLCD");
        slot.cancel =
            window.bindButton("m_ButtonCancel", [tag] { materia().requestEquipmentMaterialSmeltCancelReq(tag); });
        slot.lock = window.bindButton("m_ButtonLock", [this] { onBtnMaterLocakClick(); });
        for (Button* button : {slot.select, slot.cancel, slot.lock})
            button->setTag(tag);
        // Until the first list arrives a slot shows neither materia, text nor lock.
        // updateSelectingEquipMateria starts from the same state each time it draws.
        slot.head.clear();
        for (IWindow* control : {static_cast<IWindow*>(slot.get), static_cast<IWindow*>(slot.cd),
                                 static_cast<IWindow*>(slot.cancel), static_cast<IWindow*>(slot.lock)})
            control->setVisible(false);
    }

    m_PanelSprite = bind<Panel>("m_PanelSprite");
    for (size_t index = 0; index < kFurnaceSprites; ++index)
        m_sprites[index] = m_PanelSprite->bind<Sprite>(formatText("m_Sprite_#0", index + 1));
    m_PictureEffect = bind<Picture>("m_PictureEffect");
    // The picture goes into the cache before any flash has run on it, so that restoreProps can
    // bring back the look from the layout after an action has changed it.
    m_effectProps.addWindow(m_PictureEffect);
    m_PictureEffect->setVisible(false);

    ActionMgr& actions = *ActionMgr::getInstance();
    m_refreshPrompt->setVisible(true);
    // Both pictures on the refresh button are animated under one id, so stopRefreshAction ends the
    // two with a single removal. The tab arrows have an id of their own and go on.
    auto prompt = std::make_unique<ActionCombine>(this, m_refreshAction);
    prompt->addAction(ActionParser::getInstance()->loadFromWindow(m_PicHaveTask));
    prompt->addAction(ActionParser::getInstance()->loadFromWindow(m_refreshPrompt));
    actions.runAction(std::move(prompt));
    auto arrows = std::make_unique<ActionCombine>(this, m_arrowAction);
    arrows->addAction(ActionParser::getInstance()->loadFromWindow(m_PicGreenStatus));
    arrows->addAction(ActionParser::getInstance()->loadFromWindow(m_PicWhiteStatus));
    actions.runAction(std::move(arrows));

    m_handlerEvents.listen(materia(), HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT,
                           &PanelEquipMateriaSmelt::onEquipMaterialEvent);
    m_handlerEvents.listen(materia(), HandlerEquipMateriaEvent::EQUIPMATERIA_NUM_MAX,
                           &PanelEquipMateriaSmelt::onEquipMaterialNumMaxEvent);
    return true;
}

// Asks the server for fresh data, then draws without waiting for it. The countdown starts after
// the first draw, so the first tick already finds m_slots filled.
void PanelEquipMateriaSmelt::onPreEnterScreen() {
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::Materia);
    materia().requestEquipmentMaterialSmeltInfoReq();
    materia().requestEquipmentMaterialGet();
    // What the handler holds is drawn at once; the answers redraw it.
    onEquipMaterialEvent();
    updateWindCD();
    m_countdown = everySecond({this, &PanelEquipMateriaSmelt::updateWindCD});
    // Qualities start at 1 and tabs at 0: White (1) is tab 0 and Green (2) is tab 1. The quality
    // outlives a visit, so a panel that is entered again opens on the tab it was left on. The pool
    // is drawn directly below instead of being left to TAB_CHANGED.
    m_TabBar->selectTab(m_quality - 1);
    updateSelectPoolEquipMateria();
    playeAscendEffect();
}

// Releasing the guard ends the ticks while the screen is away. The handler's events are still
// listened to, as those registrations last as long as the panel.
void PanelEquipMateriaSmelt::onPostExitScreen() {
    m_countdown.release();
}

void PanelEquipMateriaSmelt::onEquipMaterialEvent() {
    // This is a copy, so changes in the handler show up here no earlier than the next call.
    // m_owned is set along with it and equals its size, which is what lets the loop over the slots
    // use it as the bound for m_slots.
    m_slots = materia().getEquipMateriaSmeltList();
    m_owned = static_cast<int>(m_slots.size());
    updateSelectingEquipMateria();
}

// Redraws each slot from nothing: everything is hidden first, then the state brings back what it
// needs. Without that, a slot that went from Waiting to Smelting would keep its cancel button.
void PanelEquipMateriaSmelt::updateSelectingEquipMateria() {
    m_PicEquipBox->setCount(materia().getEquipMateriaUpgradeCount());
    for (size_t index = 0; index < kSlots; ++index) {
        SlotWindow& window = m_slotWindows[index];
        window.head.clear();
        for (IWindow* control : {static_cast<IWindow*>(window.get), static_cast<IWindow*>(window.cancel),
                                 static_cast<IWindow*>(window.lock), static_cast<IWindow*>(window.cd)})
            control->setVisible(false);
        // Slots past the owned ones show the lock and have no entry in m_slots. With 4 owned,
        // indexes 4 and 5 are locked, and leaving the loop body here keeps them from reading past
        // the list.
        if (std::cmp_greater_equal(index, m_owned)) {
            window.lock->setVisible(true);
            continue;
        }
        const Slot& slot = m_slots[index];
        if (slot.state == State::Free)
            continue;
        EquipMateria smelted;
        smelted.initWithEquipMateriaDefId(slot.materiaDefId);
        window.head.show(smelted, false);
        switch (slot.state) {
        // The text of the countdown is left to updateWindCD, which runs after the loop, so the
        // label does not stay on an old time until the next tick.
        case State::Smelting: window.cd->setVisible(true); break;
        case State::Waiting:
            window.cancel->setVisible(true);
            window.get->setText(tr("EQUIP_MATER_SMELT_WAITTING"));
            window.get->setVisible(true);
            break;
        case State::Finished:
            window.get->setText(tr("EQUIP_MATER_SMELT_GET"));
            window.get->setVisible(true);
            break;
        case State::Free: break;
        }
    }
    updateWindCD();
}

// Runs on each tick and at the end of each redraw. Slots that are not smelting get their label
// hidden, including those beyond the owned ones.
void PanelEquipMateriaSmelt::updateWindCD() {
    const int64_t time = now();
    for (size_t index = 0; index < kSlots; ++index) {
        RichLabel& cd = *m_slotWindows[index].cd;
        if (index >= m_slots.size() || m_slots[index].state != State::Smelting) {
            cd.setVisible(false);
            continue;
        }
        // With an end time of 1000, a clock of 940 leaves 60 to show, while 1000 leaves 0 and 1003
        // leaves -3, and both of those count as finished. The subtraction stops at the limits of
        // the type instead of overflowing.
        const int64_t remaining = saturatingSub(m_slots[index].endTime, time);
        if (remaining > 0) {
            cd.setText(formatText("#0", TimeUtil::getTimeDurationStringHMS(remaining)));
            cd.setVisible(true);
            continue;
        }
        // A tick may come late, after a stall: the smelt is over whether or not it landed on the second.
        cd.setVisible(false);
        // The handler moves the queue on first, then the new list is fetched and drawn. That
        // redraw calls this method again for all slots, so the loop must not continue: m_slots has
        // been replaced under it. The nesting ends once no slot in the list is Smelting with its
        // time run out.
        materia().changeEquipMateriaSmeltListState();
        return onEquipMaterialEvent();
    }
}

// Fills m_pool with the Forge materia of the chosen quality and draws it. The order of m_pool is
// the order of the icons, and a drop is resolved by that index, so the two must change together.
void PanelEquipMateriaSmelt::updateSelectPoolEquipMateria() {
    m_pool = EquipMateriaConfig::getInstance()->getSameQualiEquipMaterDef(
        static_cast<EquipMateriaConfig::Quality>(m_quality), Kind::Forge);
    const bool isWhite = m_quality == White;
    m_PicWhiteStatus->setVisible(isWhite);
    m_PicGreenStatus->setVisible(!isWhite);
    m_RLWhiteName->setTextColorStyle(isWhite ? kChosenColour : kOtherColour);
    m_RLGreenName->setTextColorStyle(isWhite ? kOtherColour : kChosenColour);
    const std::string_view style = isWhite ? kWhiteButton : (m_quality == Green ? kGreenButton : std::string_view{});
    // The smaller of both sizes bounds the loop: a pool of 9 fills 9 of the 12 icons, and a pool
    // of 15 shows its first 12.
    for (size_t index = 0; index < std::min(kPoolSize, m_pool.size()); ++index) {
        EquipMateria entry;
        entry.initWithEquipMateriaDefId(m_pool[index].id);
        m_poolIcons[index]->setPieceInfo(entry.type->icon);
        m_poolIcons[index]->setTip(entry.name + " \n" + TimeUtil::getTimeDurationStringHMS(m_pool[index].smeltSeconds));
        m_poolButtons[index]->setBgStyle(style);
    }
}

// Tab 0 gives quality 1 (White) and tab 1 gives 2 (Green). The quality has to be set before the
// pool is drawn, which reads it.
void PanelEquipMateriaSmelt::onMaintypeChanged() {
    m_quality = m_TabBar->getCurrentTab() + 1;
    notice(m_quality == Green ? "EQUIP_MATER_SMELT_CHANGE_GREEN" : "EQUIP_MATER_SMELT_CHANGE_WHITE");
    updateSelectPoolEquipMateria();
}

void PanelEquipMateriaSmelt::onPictureInsideTaget(size_t droppedIndex) {
    // Other code can call this too, and an icon can exist without an entry behind it. With a pool
    // of 9, a drop from index 9, 10 or 11 is ignored.
    if (droppedIndex >= kPoolSize || droppedIndex >= m_pool.size())
        return;
    // The check for a place comes before the flash, so a full queue gives a notice and no sign
    // that the furnace took anything.
    if (!materia().getIsEquipMaterialPosHave())
        return notice("EQUIP_MATER_SMELT_POS_MAX");
    playAnimation();
    materia().requestEquipmentMaterialSmeltReq(m_pool[droppedIndex].id);
}

void PanelEquipMateriaSmelt::onBtnSmeltClearCDAndGetMaterClick(int slot) {
    // Kept for the answer to a later question: onCommitGetMaterNumMax receives no slot and reads
    // this one.
    m_selectedSlot = slot;
    switch (static_cast<State>(materia().getEquipMaterSmeltStateByIndex(slot))) {
    case State::Smelting: {
        const Slot* smelting = materia().getEquipMaterSmeltByState(State::Smelting);
        // The smelt is looked up by state and may be absent; then, as when its time has already
        // passed, the message shows a duration of 0 instead of a negative one.
        const int64_t remaining = smelting ? std::max<int64_t>(saturatingSub(smelting->endTime, now()), 0) : 0;
        MsgBoxCommon& box = *MsgBoxCommon::getInstance();
        box.setupUi({.message = tr("EQUIP_MATER_SMELT_CLEAR_TIME_#0_#1", materia().getClearCDCost(),
                                   TimeUtil::getTimeDurationStringHMS(remaining)),
                     .buttons = kAskButtons},
                    {this, &PanelEquipMateriaSmelt::onCommitClearCD});
        // The box gets a function rather than values, so each call reads the current end time and
        // cost. When nothing smelts any more, the end time is empty.
        box.setupEquipMaterialModel([] {
            const Slot* running = materia().getEquipMaterSmeltByState(State::Smelting);
            return MsgBoxCommon::Smelting{.endTime = running ? std::optional(running->endTime) : std::nullopt,
                                          .clearCost = materia().getClearCDCost()};
        });
        box.showModal();
        break;
    }
    case State::Finished: sendEquipmentMaterialSmeltGetReq(); break;
    default: break;
    }
}

// No and Close end here. On Yes the cost is read anew, because it may differ from the one shown
// when the box was opened; the request goes out from the callback given to pay.
void PanelEquipMateriaSmelt::onCommitClearCD(const MsgBoxEvent& answer) {
    if (answer.button != MsgBoxEvent::Yes)
        return;
    pay(money_type::Cash, materia().getClearCDCost(),
        {this, [] { materia().requestEquipmentMaterialSmeltClearCDReq(); }},
        {.question = tr("EQUIP_MATER_SMELT_CLEAR_TIME_TWO")});
}

void PanelEquipMateriaSmelt::sendEquipmentMaterialSmeltGetReq() {
    // The slot comes from a button tag, 0 to 5, while m_slots holds owned slots alone. With 3
    // owned, index 3 is turned away before it is used to read the list.
    if (std::cmp_greater_equal(m_selectedSlot, m_slots.size()))
        return;
    const int defId = m_slots[static_cast<size_t>(m_selectedSlot)].materiaDefId;
    // Below the cap the materia is collected at once. At the cap or above, the player is asked
    // first, and a yes sends the same request for the same slot.
    if (materia().getEquipMateriaMax(defId, false) < HandlerEquipMateria::kCountCap) {
        materia().requestMsgEquipmentMaterialSmeltGetReq(m_selectedSlot);
        return;
    }
    confirm(tr("EQUIP_MATER_BG_HAVE_MAX"), {this, &PanelEquipMateriaSmelt::onCommitGetMaterNumMax},
            {.closeButton = true});
}

void PanelEquipMateriaSmelt::onCommitGetMaterNumMax() {
    materia().requestMsgEquipmentMaterialSmeltGetReq(m_selectedSlot);
}

void PanelEquipMateriaSmelt::onBtnMaterLocakClick() {
    // A price past the range of prices holds at its largest, which no purse covers: the check on Yes refuses it.
    const int price = materia().getBuySmeltPosCost();
    confirm(tr("EQUIP_MATER_FLOP_MATER_POS_LOCK_#0_#1", price), {this, &PanelEquipMateriaSmelt::onCommitMaterPosLocak},
            {.closeButton = true});
}

void PanelEquipMateriaSmelt::onCommitMaterPosLocak() {
    // The price is worked out again for the payment, since time has passed since the first
    // question and the slot's price may have changed.
    const int price = materia().getBuySmeltPosCost();
    pay(money_type::Cash, price, {this, [] { materia().requestMsgEquipmentMaterialSmeltBuyReq(); }},
        {.question = tr("EQUIP_MATER_FLOP_MATER_POS_LOCK_#0_#1", price)});
}

void PanelEquipMateriaSmelt::onEquipMaterialNumMaxEvent(const HandlerEquipMateriaEvent& event) {
    using MaxState = HandlerEquipMateria::MaxState;
    // The event carries the reached limit as a plain number. None, or a value outside the enum,
    // matches no alert and is passed over in silence.
    switch (static_cast<MaxState>(event.value)) {
    case MaxState::Stone: return alert(tr("EQUIP_MATER_BG_HAVE_STONE_MAX"));
    case MaxState::Materia: return alert(tr("EQUIP_MATER_BG_HAVE_MAX"));
    case MaxState::Kinds: return alert(tr("EQUIP_MATER_BG_MAX"));
    case MaxState::None: break;
    }
}

void PanelEquipMateriaSmelt::onBtnMaterFlopClick() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::EquipMateriaFlop);
}

void PanelEquipMateriaSmelt::onBtnMaterPackClick() {
    PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_BOX, PanelEquipMateriaPack::BOX_HAVE_MATERIA);
}

void PanelEquipMateriaSmelt::stopRefreshAction() {
    ActionMgr::getInstance()->removeActionById(m_refreshAction);
    m_refreshPrompt->setVisible(false);
}

// Brings the flash picture back to its stored look and sets the furnace sprites going.
// playAnimation adds its flash on top of these and does not touch them.
void PanelEquipMateriaSmelt::playeAscendEffect() {
    m_effectProps.restoreProps(m_PictureEffect);
    m_PanelSprite->setVisible(true);
    for (Sprite* sprite : m_sprites)
        sprite->start();
}

void PanelEquipMateriaSmelt::playAnimation() {
    m_PictureEffect->setVisible(true);
    auto flash = std::make_unique<ActionSequeue>(this, m_effectAction);
    auto combine = std::make_unique<ActionCombine>(this);
    combine->addAction(ActionParser::getInstance()->loadFromWindow(m_PictureEffect));
    flash->addAction(std::move(combine));
    // As the last step of the sequence, this hides the picture once the flash is through. It
    // passes false because the furnace goes on burning after a drop.
    flash->addAction(std::make_unique<ActionCallback>(this, [this] { stopAnimation(false); }));
    ActionMgr& actions = *ActionMgr::getInstance();
    // A second drop can come while the first flash still runs. The old one is removed before the
    // new one starts, as both use the same id and the reverse order would remove the new one as
    // well.
    actions.removeActionById(m_effectAction);
    actions.runAction(std::move(flash));
}

// Hides the flash and restores its look; with all set, the furnace sprites are hidden and stopped
// too. It is also called from within the flash, so the removal below can hit the very action that
// is calling.
void PanelEquipMateriaSmelt::stopAnimation(bool all) {
    m_PictureEffect->setVisible(false);
    m_effectProps.restoreProps(m_PictureEffect);
    if (all) {
        m_PanelSprite->setVisible(false);
        for (Sprite* sprite : m_sprites)
            sprite->stop();
    }
    ActionMgr::getInstance()->removeActionById(m_effectAction);
}

} // namespace qf
