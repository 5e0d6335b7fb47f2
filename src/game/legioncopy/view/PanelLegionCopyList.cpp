/*
 * Fills one row for each guild dungeon and keeps the rows current from HandlerLegionCopy and
 * HandlerLegion; a row keeps its dungeon's id and looks the record up again when it needs it.
 * Showing the panel or entering the guild's screen sends the requests, and the events that follow
 * lead to onCopyListUpdate, which refills the rows and restarts a one-second tick. The tick renews
 * the time lines and stops itself once the panel is out of sight. Taps on a row open the map, the
 * drop box or a question whose yes sends a request.
 */
#include "game/legioncopy/view/PanelLegionCopyList.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "game/legioncopy/view/ListRows.h"
#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"
#include "game/legioncopy/view/MsgBoxLegionCopyDrop.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"

#include <limits>

namespace qf {
namespace {

using Copy = HandlerLegionCopy;

HandlerLegionCopy& copies() {
    return *HandlerLegionCopy::getInstance();
}

} // namespace

// A row

bool PanelLegionCopyItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_BtnEnter = bindButton("m_BtnEnter", &PanelLegionCopyItem::onBtnEnterClicked);
    m_BtnReset = bindButton("m_BtnReset", &PanelLegionCopyItem::onBtnResetClicked);
    m_BtnLock = bind<Button>("m_BtnLock");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_ProgressBarH = bind<ProgressBarH>("m_PanelProgressBar/m_ProgressBarH");
    m_LblExp = bind<RichLabel>("m_PanelProgressBar/m_LblExp");
    // The portrait takes taps: it shows what the dungeon can drop.
    m_PicHead->setWindowState(WINDOW_STATE_NO_TOUCH, false);
    m_PicHead->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelLegionCopyItem::onBtnBootyClicked);
    // Both places are read before setupUi first moves anything: it puts the reset button on the
    // enter button's place for a dungeon never opened, and needs the old place to bring it back.
    m_resetHome = m_BtnReset->getPosition();
    m_enterHome = m_BtnEnter->getPosition();
    return true;
}

// A row may be filled again with another dungeon or status, so whatever one status changes is set
// in the other cases too or put back before the switch. An id without a record leaves the row's
// earlier content standing.
void PanelLegionCopyItem::setupUi(int copyId) {
    m_copyId = copyId;
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(copyId);
    if (!copy)
        return;
    const HeroConfig::HERO_DEF_tag* boss = HeroConfig::getInstance()->getHeroDef(copies().getCopyBossDefId(copyId));
    m_PicHead->setHeroInfo(boss ? boss->typeId : 0, GameDefine::CARD_SIZE::Small, false);
    m_LblName->setText(tr("#0  #1", tr("LEGION_COPY_SECTION", copyId), copy->name));
    m_BtnReset->setPosition(m_resetHome);
    // An earlier fill may have left the enter button's action running; it is taken off here so
    // that the switch can start it afresh or leave the button still.
    ActionMgr::getInstance()->removeActionByWindow(m_BtnEnter);

    const HandlerLegion& legion = *HandlerLegion::getInstance();
    // Points equal to the cost are enough: at a cost of 500, 499 points give red and 500 give
    // green.
    const std::string_view costColor = legion.core().activity < copy->openCost ? "cs_RedColor" : "cs_GreenTxt";
    const bool isOfficer = legion.isManager();
    const auto costLine = [&](std::string_view officerKey, std::string_view memberKey) {
        return trMarkup(isOfficer ? officerKey : memberKey, copy->openCost, Markup{costColor});
    };
    constexpr int32_t kNoProgress = 0;
    switch (copy->status) {
    case Copy::Open:
    case Copy::Beaten:
        setColorScale(kOpenTint);
        m_BtnLock->setVisible(false);
        m_BtnEnter->setVisible(true);
        // The action plays while there is a fight to be had. A beaten dungeon, or one without
        // fights left, can still be entered, but its button stays still.
        if (copy->status == Copy::Open && copy->fightsLeft > 0 && !m_BtnEnter->getActionId().empty())
            act::run(act::load(m_BtnEnter));
        m_BtnReset->setVisible(isOfficer);
        m_BtnReset->setText(tr("LEGION_COPY_BTN_RESET"));
        m_LblDesc->setText(costLine("LEGION_COPY_RESET_COST", "LEGION_COPY_RESET_MANAGER"));
        m_ProgressBarH->setProgress(copy->progress, kNoProgress, Copy::kFullProgress);
        m_LblExp->setText(Copy::progressPercent(copy->progress));
        break;
    case Copy::NeverOpened:
        setColorScale(kOpenTint);
        m_BtnLock->setVisible(false);
        m_BtnEnter->setVisible(false);
        // The enter button is hidden in this state, so the officer's button stands in its place.
        m_BtnReset->setPosition(m_enterHome);
        m_BtnReset->setVisible(isOfficer);
        m_BtnReset->setText(tr("LEGION_COPY_OPEN"));
        m_LblDesc->setText(costLine("LEGION_COPY_OPEN_COST", "LEGION_COPY_OPEN_MANAGER"));
        m_ProgressBarH->setProgress(kNoProgress, kNoProgress, Copy::kFullProgress);
        m_LblExp->setText(tr("LEGION_COPY_UNOPEN"));
        break;
    default:
        setColorScale(kLockedTint);
        m_BtnLock->setVisible(true);
        m_BtnEnter->setVisible(false);
        m_BtnReset->setVisible(false);
        m_LblDesc->setText(tr("LEGION_COPY_NOPEN"));
        m_ProgressBarH->setProgress(kNoProgress, kNoProgress, Copy::kFullProgress);
        m_LblExp->setText(tr("LEGION_COPY_LOCK"));
        break;
    }
    updateUi();
}

// Kept apart from setupUi because the tick calls it each second: the time runs on by itself, while
// the rest of the row changes with the handler's events.
void PanelLegionCopyItem::updateUi() {
    m_LblTime->setText(copies().getCopyLeftExtraTime(m_copyId));
}

void PanelLegionCopyItem::onBtnResetClicked() {
    // Looked up again at the tap, since the status may have changed after the row was filled.
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(m_copyId);
    if (!copy || copy->status == Copy::NotListed)
        return;
    const HandlerLegion& legion = *HandlerLegion::getInstance();
    // The button is hidden from members when the row is filled, but the rank can change before the
    // tap, so it is checked again.
    if (!legion.isManager()) {
        notice("LEGION_COPY_NO_MASTER");
        return;
    }
    // A dungeon never opened asks about opening, a beaten one has its own question about a reset,
    // and the remaining statuses share the general reset question.
    const std::string_view key = copy->status == Copy::NeverOpened ? "LEGION_COPY_OPEN_CONFIRM"
                                 : copy->status == Copy::Beaten    ? "LEGION_COPY_RESET_PASS_CONFIRM"
                                                                   : "LEGION_COPY_RESET_CONFIRM";
    const std::string_view costColor = legion.core().activity < copy->openCost ? "cs_RedColor" : "cs_GreenTxt";
    // The server decides whether it opens or resets, and charges the guild; the colour only warns.
    // A dungeon that leaves the list moves the rows up while the player is asked: the yes opens the one asked about.
    confirm(trMarkup(key, copy->openCost, Markup{costColor}),
            {rowAnswerReceiver(*this), [copyId = m_copyId] { copies().requestLegionCopyOpen(copyId); }});
}

void PanelLegionCopyItem::onBtnEnterClicked() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The screen is looked up after the push and may be missing; the dungeon is handed over only
    // if it is found.
    screens.pushScreen(ScreenId::LegionCopy);
    if (ScreenLegionCopy* screen = screens.getScreen<ScreenLegionCopy>())
        screen->panel().enterCopy(m_copyId);
}

void PanelLegionCopyItem::onBtnBootyClicked() {
    // The page stands on the guild's screen: its boxes go with it.
    if (auto* box = ScreenLegionCopy::findBox<MsgBoxLegionCopyDrop>()) {
        box->showModalFor(ScreenId::LegionMgr);
        box->setupUi(m_copyId);
    }
}

// The page

PanelLegionCopyList::~PanelLegionCopyList() {
    // A tick left scheduled would call into a destroyed panel.
    reset();
}

bool PanelLegionCopyList::setVisible(bool visible) {
    // The base class reports whether the visibility really changed, so showing a panel that is
    // already visible sends no second request.
    const bool changed = Panel::setVisible(visible);
    if (changed && visible)
        request();
    return changed;
}

bool PanelLegionCopyList::postAttachedFromXml() {
    bindButton("m_BtnRecord", &PanelLegionCopyList::onBtnRecordClicked);
    bindListRows(m_rows, *this, "m_List/m_PanelLegionCopyItemTemplate");
    m_PicActionBg = bind<Picture>("m_PicActionBg");
    m_LblActivity = bind<RichLabel>("m_PicActionBg/m_LblActivity");
    HandlerLegionCopy& handler = copies();
    for (const auto& name :
         {HandlerLegionCopyEvent::LEGIONCOPY_LIST, HandlerLegionCopyEvent::LEGIONCOPY_OPEN,
          HandlerLegionCopyEvent::LEGIONCOPY_AREA_SCHEDULE, HandlerLegionCopyEvent::LEGIONCOPY_CLEAR})
        m_events.listen(handler, name, &PanelLegionCopyList::onCopyListUpdate);
    m_events.listen(*HandlerLegion::getInstance(), HandlerLegionEvent::LEGION_DETAIL_INFO,
                    &PanelLegionCopyList::onLegionUpdate);
    // Returning to the guild's screen need not change the panel's own visibility, so setVisible
    // alone could miss it; entering the screen therefore asks for the data as well.
    if (VykScreen* screen = ScreenMgr::getInstance()->getScreenById(ScreenId::LegionMgr))
        m_events.listen(*screen, WindowEvent::POST_ENTER_SCREEN, &PanelLegionCopyList::onScreenEvent);
    return true;
}

void PanelLegionCopyList::request() {
    copies().requestLegionCopyList();
    copies().requestLegionCopyCfg();
}

void PanelLegionCopyList::onScreenEvent() {
    request();
}

void PanelLegionCopyList::onCopyListUpdate() {
    // Rows follow the dungeons the handler knows: one that is gone, as after a reset, takes its row with it.
    std::vector<int32_t> ids;
    for (const auto& [id, copy] : copies().getCopies())
        ids.push_back(id);
    m_rows.show(ids, [](PanelLegionCopyItem& row, int32_t id) {
        row.setWindowState(WINDOW_STATE_ENABLED, true);
        row.setupUi(id);
    });
    onCountDown();
    UiSystem& ui = *UiSystem::getInstance();
    // The old schedule goes before the new one is made, so that repeated updates leave a single
    // tick. If the panel is hidden by now, the first tick removes it again.
    ui.unscheduleUpdate(this, &PanelLegionCopyList::onCountDown);
    ui.scheduleUpdate(kTickSeconds, this, &PanelLegionCopyList::onCountDown, std::numeric_limits<int32_t>::max());
    const HandlerCommon& common = *HandlerCommon::getInstance();
    m_LblActivity->setText(std::to_string(HandlerLegion::getInstance()->core().activity));
    m_PicActionBg->setVisible(true);
    m_PicActionBg->setTip(trMarkup("LEGION_MGR_ACTIVITY_TIP_#0_#1", common.getGlobalInt(GlobalCfg::GuildActivityFirst),
                                   common.getGlobalInt(GlobalCfg::GuildActivityThird)));
}

// The points also decide whether the costs in the rows are red or green, so the rows are filled
// again along with the label.
void PanelLegionCopyList::onLegionUpdate() {
    m_LblActivity->setText(std::to_string(HandlerLegion::getInstance()->core().activity));
    onCopyListUpdate();
}

void PanelLegionCopyList::onCountDown() {
    for (PanelLegionCopyItem* row : m_rows.all())
        row->updateUi();
    // Checked after the rows are renewed, so the last tick still updates them. Coming back into
    // view requests the list, and its event starts the tick again through onCopyListUpdate.
    if (!isVisible() || ScreenMgr::getInstance()->getCurScreenId() != ScreenId::LegionMgr)
        UiSystem::getInstance()->unscheduleUpdate(this, &PanelLegionCopyList::onCountDown);
}

void PanelLegionCopyList::onBtnRecordClicked() {
    if (auto* box = ScreenLegionCopy::findBox<MsgBoxLegionCopyAllocationRecord>())
        box->showModalFor(ScreenId::LegionMgr);
}

// Shared by terminate and the destructor, so it can run more than once for the same panel.
void PanelLegionCopyList::reset() {
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelLegionCopyList::onCountDown);
}

} // namespace qf
