/*
 * Runs the choice of a door as a small state machine around m_effectMode, which is kIdle or the
 * index of the chosen door. A click checks the scrolls and calls setEffectMode, which locks the
 * buttons, starts the opening and schedules onEffectStop; that then asks HandlerTower for the
 * fight. The mode stays set after the request, so the page remains locked until a refusal, a
 * cancelled battle, a clear event or a new entry sets it back to idle.
 */
#include "game/tower/view/ScreenTowerEntry.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tower/view/ScreenTower.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;

// Indexed by the door, so it needs an entry for each button in m_doors.
constexpr std::string_view kDoorSounds[] = {"sound/effect/tower_door_01.mp3", "sound/effect/tower_door_02.mp3",
                                            "sound/effect/tower_door_03.mp3"};
// Doors 0 and 1 have sprites in m_looks; this index lies past the end of that array and must be
// handled apart.
constexpr int kPictureDoor = 2;
constexpr int kHundredths = 100;

HandlerTower& tower() {
    return *HandlerTower::getInstance();
}

void restart(Sprite* sprite) {
    sprite->restart(Sprite::kLoopsOfFile);
    sprite->setVisible(true);
}

} // namespace

bool PanelTowerEntry::postAttachedFromXml() {
    IWindow* backdrop = bind("m_Panel1/m_PicBg1");
    // Covers the two sprite doors; the third door's widgets are bound by name below.
    for (size_t door = 0; door < m_looks.size(); ++door) {
        m_looks[door].idle = backdrop->bind<Sprite>(formatText("m_Sprite#0_01", door));
        m_looks[door].opening = backdrop->bind<Sprite>(formatText("m_Sprite#0_02", door));
    }
    // These loops are started once here, and setEffectMode leaves them running whatever the mode.
    for (std::string_view id : {"m_Sprite2_01", "m_Sprite2_02", "m_Sprite2_03"}) {
        auto* sprite = backdrop->bind<Sprite>(id);
        sprite->start(Sprite::kLoopsOfFile);
        sprite->setVisible(true);
    }
    m_PicDoorClosed = backdrop->bind<Picture>("m_Picture2_01");
    m_PicDoorOpened = backdrop->bind<Picture>("m_Picture2_02");
    m_PicDoorClosed->setVisible(true);
    ActionMgr::getInstance()->runWindowAction(m_PicDoorClosed, 0);
    m_LblCardGroup = bind<RichLabel>("m_LblCardGroup");
    m_LblAddition = bind<RichLabel>("m_LblAddition");
    bind<RichLabel>("m_PanelScore/m_LblScore");
    m_LblCash = bind<DataSourceLabel>("m_LblCash");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_BtnClose = bindButton("m_BtnClose", [] { ScreenMgr::getInstance()->popScreen(); });
    for (size_t door = 0; door < m_doors.size(); ++door)
        m_doors[door] = bindButton(formatText("m_Panel/m_Panel#0/m_Button", door), &PanelTowerEntry::onBtnDoorClicked);
    m_LblAction = bind<RichLabel>("m_PicActionBg/m_LblAction");
    m_BtnAddAction = bindButton("m_PicActionBg/m_BtnAddAction", &PanelTower::offerScrolls);
    m_PicFever = bind<Picture>("m_PicFever");
    m_LblFever = bind<RichLabel>("m_PicFever/m_LblFever");
    m_BtnFever = bind<Button>("m_BtnFever");
    bind<Sprite>("m_BtnFever/m_SpriteFever")->start(Sprite::kLoopsOfFile);
    m_LblGrace = bind<RichLabel>("m_LblGrace");
    return true;
}

void PanelTowerEntry::onPostEnterScreen() {
    // Registered before the request below, so that its answer is heard.
    whileShown().listen(tower(), {TowerEvent::TOWER_CLEAR, TowerEvent::TOWER_COUNT_DOWN, TowerEvent::TOWER_BATTLE_INFO},
                        &PanelTowerEntry::onDataUpdate);
    // A refused fight leaves the doors as they were before it, with its notice. A broken connection does not: the
    // fight asked for goes after the reconnect, and its answer comes through it.
    whileShown().listen(tower(), TowerEvent::TOWER_FIGHT_REFUSED, [this] { setEffectMode(kIdle); });
    // So does a battle that fails before its screen has taken the doors' place.
    whileShown().listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_END,
                        [this](const HandlerCombatEvent& event) {
                            // A battle that ends normally leaves the mode alone; just a cancelled
                            // one frees the doors.
                            if (event.wasCancelled)
                                setEffectMode(kIdle);
                        });
    tower().requestTowerBattleInfo();
    updateUi();
    ActionMgr::getInstance()->runWindowAction(m_LblDesc, 0);
    setEffectMode(kIdle);
}

void PanelTowerEntry::onDataUpdate(const HandlerTowerEvent& event) {
    if (event.is(TowerEvent::TOWER_CLEAR))
        setEffectMode(kIdle);
    // When the battle phase ends, the page closes itself, but only while it is the current screen.
    // With another screen in front, popScreen would take that one away, so the page just redraws.
    if (tower().isBattleEnable() || ScreenMgr::getInstance()->getCurScreenId() != ScreenId::TowerEntry)
        updateUi();
    else
        ScreenMgr::getInstance()->popScreen();
}

void PanelTowerEntry::updateUi() {
    const HandlerRole& role = *HandlerRole::getInstance();
    m_LblCardGroup->setText(trMarkup("TOWER_ENTRY_C_CARD_GROUP", role.getCurrGroupId()));
    m_LblAddition->setText(trMarkup("TOWER_ENTRY_C_ADDITION", role.getCurrGroupAddition() / kHundredths));
    m_LblAction->setInt(tower().getScrolls());
    m_LblAction->setTip(trMarkup("TOWER_C_SCROLL_TIP", tower().getScrolls()));
    const int64_t fever = tower().getLeftFeverTime();
    m_LblFever->setText(fever < 1 ? tr("TOWER_C_FEVER_OVER_CD")
                                  : trMarkup("TOWER_C_FERVER_TIME_CD", TimeUtil::getLeftTimeFormatAuto(fever)));
    m_PicFever->setVisible(true);
    m_BtnFever->setVisible(fever > 0);
    m_LblCash->setNeedCount(DataSourceLabel::kNoNeed);
    m_LblGrace->setText(PanelTower::graceText());
}

void PanelTowerEntry::onBtnDoorClicked(const ButtonEvent& event) {
    const auto* button = event.getSender<Button>();
    if (!button)
        return;
    // Checked before any door moves, so that the opening is not played for a fight that can't be
    // paid for. As the condition is the same, offerScrolls opens the purchase box here.
    if (tower().getScrolls() < 1) {
        PanelTower::offerScrolls();
        return;
    }
    const auto door = std::ranges::find(m_doors, button);
    // The position in m_doors is the door's number: the third button gives 2, the picture door.
    if (door != m_doors.end())
        setEffectMode(static_cast<int>(door - m_doors.begin()));
}

void PanelTowerEntry::setEffectMode(int mode) {
    m_effectMode = mode;
    // Every change starts from closed doors, whatever was open before, and the chosen one is
    // opened further down.
    for (const DoorLook& look : m_looks) {
        restart(look.idle);
        look.opening->stop();
        look.opening->setVisible(false);
    }
    m_PicDoorOpened->setVisible(false);
    // Ends an action still running on the opened picture, so that the next opening starts afresh.
    ActionMgr::getInstance()->removeActionByWindow(m_PicDoorOpened);
    const bool isIdle = mode < 0;
    // Locked for as long as a door is chosen: a second click would change m_effectMode before the
    // request is sent, and closing would leave the page with the opening under way.
    for (Button* button : m_doors)
        button->setEnabled(isIdle);
    m_BtnAddAction->setEnabled(isIdle);
    m_BtnClose->setEnabled(isIdle);

    UiSystem& ui = *UiSystem::getInstance();
    if (mode < 0 || mode >= static_cast<int>(m_doors.size())) {
        // Going back to idle within the second must also drop the pending call, or onEffectStop
        // would ask for a fight at door -1.
        ui.unscheduleUpdate(this, &PanelTowerEntry::onEffectStop);
        // Door 2 is a picture: closed again, as the others are.
        if (isIdle)
            m_PicDoorClosed->setVisible(true);
        return;
    }
    if (mode == kPictureDoor) {
        m_PicDoorClosed->setVisible(false);
        m_PicDoorOpened->setVisible(true);
        ActionMgr::getInstance()->runWindowAction(m_PicDoorOpened, 0);
    } else {
        // Safe as an index because the range check above and the branch for door 2 leave just 0
        // and 1.
        restart(m_looks[mode].opening);
    }
    SoundMgr::getInstance()->playEffect(kDoorSounds[mode]);
    // The request waits for the opening to be seen; with door 1 chosen, onEffectStop sends 1 after
    // kOpeningSeconds.
    ui.scheduleUpdate(kOpeningSeconds, this, &PanelTowerEntry::onEffectStop, 1);
}

void PanelTowerEntry::onEffectStop() {
    // Reads the mode when the timer fires, so it must not change in between. It is not reset here,
    // which keeps the doors locked while the answer is awaited.
    tower().requestTowerFigth(m_effectMode);
}

bool ScreenTowerEntry::onKeyPressed(KEY_CODE key) {
    // Holds back every key, not just the back key, and for longer than the opening itself: the
    // mode stays at the door's number until the page returns to idle. hasPanel comes first, as the
    // panel may not exist yet.
    if (hasPanel() && panel().getEffectMode() >= 0)
        return false;
    return PanelScreen::onKeyPressed(key);
}

} // namespace qf
