/*
 * Runs the hub from which the player enters robbing, the ladder or the peak arena. One array entry
 * per way holds its lock id, text, button, label and arrow, so the lock checks and the arrows run
 * as loops over it. Robbing and the ladder open their screens at once. The peak arena takes a
 * longer path: the decks are requested, and their report opens the arena if the defence has cards;
 * if not, the player may set it up, and an accepted save requests the decks again, which leads
 * back to the same report.
 */
#include "game/pvp/view/ScreenPvpMain.h"

#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/pvp/view/PanelSuperPvp.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

FunctionLockConfig& locks() {
    return *FunctionLockConfig::getInstance();
}

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

} // namespace

bool PanelPvpMain::postAttachedFromXml() {
    // Every entry needs its function, text key, button and label set in this method: updateButtons
    // goes through the whole array and uses the button and label without a null check. A new Entry
    // value therefore needs all four here.
    m_ways[EntryRob].function = E_FUNCTION_ID::Rob;
    m_ways[EntryRob].descriptionKey = "zhan sheng dui shou hui you suo shou huo";
    m_ways[EntryRank].function = E_FUNCTION_ID::Ladder;
    m_ways[EntryRank].descriptionKey = "ming ci yue gao jiang li yue feng hou";
    m_ways[EntrySuperPvp].function = E_FUNCTION_ID::PeakArena;
    m_ways[EntrySuperPvp].descriptionKey = "SUPER_PVP_DESC";
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_ways[EntryRank].button = bindButton<ButtonAction>("m_BtnRank", [this] { enter(EntryRank); });
    m_ways[EntryRob].button = bindButton<ButtonAction>("m_BtnRob", [this] { enter(EntryRob); });
    m_ways[EntrySuperPvp].button = bindButton<ButtonAction>("m_BtnSuperPvp", [this] { enter(EntrySuperPvp); });
    m_ways[EntryRank].label = bind<RichLabel>("m_LblRank");
    m_ways[EntryRob].label = bind<RichLabel>("m_LblRob");
    m_ways[EntrySuperPvp].label = bind<RichLabel>("m_LblSuperPvp");
    // Whoever asked for the peak arena's decks, their report opens it, or offers to set up its defence.
    m_handlerEvents.listen(superPvp(), HandlerSuperPvpEvent::SUPER_PVP_DECK_INFO, &PanelPvpMain::onSuperPvpOpen);
    return true;
}

void PanelPvpMain::onPreEnterScreen() {
    HandlerPvpGods::getInstance()->requestGetConfigInfo();
    updateButtons();
    updateLockAnimation();
}

void PanelPvpMain::onPostEnterScreen() {
    triggerTutorial("pvp_enter");
    locks().setFunctionOpen(E_FUNCTION_ID::PvpHub);
}

void PanelPvpMain::onPostExitScreen() {
    // Ends the arrows with the visit; updateLockAnimation plays them again on the next one for the
    // ways that still count as first unlocked.
    removeArrows();
}

bool PanelPvpMain::isSuperPvpShown() {
    return HandlerSuperPvp::isShown();
}

void PanelPvpMain::openSuperPvp() {
    superPvp().requestSuperPvpDeckInfo();
}

void PanelPvpMain::onSuperPvpOpen() {
    // Runs for each deck report while the panel listens, not just for one that openSuperPvp asked
    // for. A defence without cards never reaches the arena from here: the player must first
    // confirm, edit and save.
    if (HandlerSuperPvp::checkGroupHaveCard(superPvp().getDefendGroupCard())) {
        superPvp().requestSuperPvpInfo();
        ScreenMgr::getInstance()->pushScreen(ScreenId::SuperPvp);
        return;
    }
    confirm(tr("SUPER_PVP_DECK_EDITOR_CONFIG"),
            {this, [this] {
                 PanelSuperPvp::openDeckEditor(superPvp().getDefendGroupCard(), true,
                                               {this, &PanelPvpMain::onDeckEditResult});
             }});
}

void PanelPvpMain::onDeckEditResult(const PanelCommonThreeDeckEditorEvent& event) {
    if (event.button != PanelCommonThreeDeckEditorEvent::Saved)
        return;
    // Kept in a member because the request below reads the groups through the captured panel, not
    // from the event, which is only a reference passed to this call.
    m_defenceGroups = SuperPvpPlayerItem::groupsOf(event);
    // A refused save has the handler ask for the server's decks again; an accepted one has the hall ask, so that the
    // report of the saved decks opens the arena.
    m_save.send(superPvp(), HandlerSuperPvpEvent::SUPER_PVP_DEFENCE_SAVE_RESULT, &PanelPvpMain::onDefenceSaveResult,
                [this] { return superPvp().requestSaveDefendCard(m_defenceGroups); });
}

void PanelPvpMain::onDefenceSaveResult(const HandlerSuperPvpEvent& event) {
    if (event.accepted)
        superPvp().requestSuperPvpDeckInfo();
}

void PanelPvpMain::updateButtons() {
    for (size_t entry = 0; entry < kEntries; ++entry) {
        Way& way = m_ways[entry];
        // An empty string means that the way is open; any other is the reason for the lock, shown
        // in place of the description. The peak arena's button has a second condition, so it can
        // stay disabled while its label already shows the description.
        const std::string lock = locks().checkFunctionLock(way.function);
        way.button->setEnabled(lock.empty() && (entry != EntrySuperPvp || isSuperPvpShown()));
        way.label->setText(lock.empty() ? tr(way.descriptionKey) : lock);
    }
    // The check records a first opening of God Ruins, whose entry is elsewhere.
    locks().checkFunctionLock(E_FUNCTION_ID::GodRuins);
}

void PanelPvpMain::removeArrows() {
    for (Way& way : m_ways)
        FunctionLockConfig::removeArrow(way.arrow, way.arrowActionId);
}

void PanelPvpMain::updateLockAnimation() {
    removeArrows();
    for (Way& way : m_ways) {
        // The result is dropped on purpose: the check itself records a first opening, so it has to
        // come before isFirstUnlock asks about one.
        locks().checkFunctionLock(way.function);
        if (locks().isFirstUnlock(way.function))
            locks().playArrow(way.function, way.arrow, way.arrowActionId, *way.button);
    }
}

void PanelPvpMain::enter(Entry entry) {
    Way& way = m_ways[entry];
    // Marks the way as opened and takes its hand away before the screen changes, whichever way was
    // chosen.
    locks().setFunctionOpen(way.function);
    FunctionLockConfig::removeArrow(way.arrow, way.arrowActionId);
    switch (entry) {
    case EntryRank:
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpRank);
        triggerTutorial("pvp_zone_enter");
        break;
    case EntryRob:
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpRob);
        triggerTutorial("pvp_rob_enter");
        break;
    case EntrySuperPvp:
        if (isSuperPvpShown())
            openSuperPvp();
        break;
    default: break;
    }
}

} // namespace qf
