/*
 * Switches the deck screen between a view panel and an editor panel and keeps both on the deck
 * picked by the tabs. A PanelDeckEvent from either panel names the wanted mode; showPanel then
 * makes one panel visible and selectGroup fills the visible one, so showPanel has to run first.
 * Groups count from 1 and tabs from 0, which is why the two are converted in several places.
 * Leaving the editor by the return button passes through a question when the draft has changed,
 * and the answer arrives later in onMsgBoxIsSave.
 */
#include "game/deck/view/ScreenDeck.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelDeckEditor.h"
#include "game/deck/view/PanelDeckEvent.h"
#include "game/deck/view/PanelDeckView.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/RoleConfig.h"
#include "game/role/view/PanelTitleBar.h"
#include "gui/controls/PictureMirror.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {
namespace {

using DECK_MODE_TYPE = GameDefine::DECK_MODE_TYPE;
using LogId = PlatformLogUtil::LOGIN_LOG_ID;

bool isView(DECK_MODE_TYPE mode) {
    return mode == DECK_MODE_TYPE::ViewCards || mode == DECK_MODE_TYPE::ViewArtifacts;
}

} // namespace

bool PanelDeck::postAttachedFromXml() {
    auto* titleBar = bind<PanelTitleBar>("m_TitleBar");
    titleBar->setTitle("DECK_TITLE");
    titleBar->setOnReturn({this, &PanelDeck::onBtnReturnClicked});
    m_PanelDeckView = bind<PanelDeckView>("m_PanelDeckView");
    m_PanelDeckEditor = bind<PanelDeckEditor>("m_PanelDeckEditor");
    m_TbrDeck = bind<TabBar>("m_PanelDeckView/m_ScrollContainer/m_TbrDeck");
    m_TbrDeck->bindEach(m_tabs, "m_Tab#0");
    m_PicTitleProtectPiece = bind<PictureMirror>("m_PicTitleProtectPiece");

    // Both panels can ask for any of the four modes, so each event is registered on each panel and
    // ends in the same handler.
    for (const auto& name : {PanelDeckEvent::SHOW_EDITOR_CARD, PanelDeckEvent::SHOW_EDITOR_ARTIFACT,
                             PanelDeckEvent::SHOW_VIEW_CARD, PanelDeckEvent::SHOW_VIEW_ARTIFACT}) {
        m_PanelDeckView->registerEvent(name, this, &PanelDeck::onRequestShowEditPanel);
        m_PanelDeckEditor->registerEvent(name, this, &PanelDeck::onRequestShowEditPanel);
    }
    m_PanelDeckView->setVisible(true);
    m_PanelDeckView->setSource(GameDefine::INSTANCE_SRC_ROLE);
    m_PanelDeckEditor->setVisible(false);
    m_PanelDeckEditor->setSource(GameDefine::INSTANCE_SRC_ROLE);
    m_TbrDeck->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelDeck::onTbrDeckChanged);
    m_TbrDeck->setVisible(true);
    m_PicTitleProtectPiece->setVisible(false);
    return true;
}

void PanelDeck::showPanel(DECK_MODE_TYPE mode) {
    // The piece title belongs to the view modes alone, and only when the view shows decks from the
    // loot-piece source.
    m_PicTitleProtectPiece->setVisible(isView(mode) &&
                                       m_PanelDeckView->getSource() == GameDefine::INSTANCE_SRC_LOOT_PIECE);
    m_PanelDeckView->setVisible(isView(mode));
    if (m_PanelDeckView->isVisible())
        m_PanelDeckView->setMode(mode);
    m_PanelDeckEditor->setVisible(!isView(mode));
    // Cleared on every switch, towards the view as well, so that changes from an earlier visit to
    // the editor cannot bring up the save question later.
    m_PanelDeckEditor->setEditorState(DeckDraft::ChangedSinceShown, false);
    if (m_PanelDeckEditor->isVisible())
        m_PanelDeckEditor->setMode(mode);
}

// Relies on the visibility that showPanel has set: only the visible panel is refreshed, and the
// other one gets its group when it is shown next.
void PanelDeck::selectGroup(int groupId) {
    m_selectedGroup = groupId;
    if (m_PanelDeckView->isVisible()) {
        m_PanelDeckView->updateUi(groupId);
        m_PanelDeckView->onSoltUnLockEff();
    } else {
        m_PanelDeckEditor->updateUi(groupId);
    }

    platformLog(LogId::DeckTabChosen);
    const int decks = static_cast<int>(HandlerRole::getInstance()->getCardGroups().size());
    // The tabs stand for the role's card groups in order. With 2 groups, tabs 0 and 1 are enabled
    // and numbered 1 and 2, while tab 2 is disabled and shows 3 with the level that unlocks group
    // 3.
    for (int tab = 0; TabButton * button : m_tabs) {
        const bool isOpen = tab < decks;
        m_TbrDeck->enableTab(tab, isOpen);
        button->setText(
            isOpen ? tr("DECK #0", tab + 1)
                   : tr("DECK #0(Lv#1)", tab + 1, RoleConfig::getInstance()->getLevelOfUnlockCardGroup(tab + 1)));
        ++tab;
    }
    if (m_PanelDeckView->getSource() == GameDefine::INSTANCE_SRC_LOOT_PIECE || groupId < decks)
        m_TbrDeck->selectTab(groupId - 1);
    platformLog(LogId::DeckTabShown);
}

std::string PanelDeck::getCostString(int value, int limit) {
    return DeckRules::getCostString(value, limit);
}

int PanelDeck::getTabGroup() const {
    return m_TbrDeck->getCurrentTab() + 1;
}

// Reapplies the mode of whichever panel was visible last, then returns to the role's current
// group, whatever tab was chosen before.
void PanelDeck::onPreEnterScreen() {
    showPanel(m_PanelDeckView->isVisible() ? m_PanelDeckView->getMode() : m_PanelDeckEditor->getMode());
    const int current = HandlerRole::getInstance()->getCurrGroupId();
    m_TbrDeck->selectTab(current - 1);
    selectGroup(current);
}

// Browsing the tabs changes nothing on the role; the switch is requested once, on leaving, and
// only if the group differs. Decks of another source never become the role's current one.
void PanelDeck::onPostExitScreen() {
    if (m_PanelDeckView->getSource() == GameDefine::INSTANCE_SRC_ROLE &&
        m_selectedGroup != HandlerRole::getInstance()->getCurrGroupId())
        HandlerRole::requestSwitchCardGroup(m_selectedGroup);
}

void PanelDeck::onRequestShowEditPanel(const PanelDeckEvent& event) {
    const auto mode = event.getMode();
    if (!mode)
        return;
    const bool opensEditor = !isView(*mode);
    if (opensEditor)
        platformLog(LogId::DeckEditorChosen);
    showPanel(*mode);
    // The tab keeps its place while the panels change, so the new panel opens on the same deck.
    selectGroup(getTabGroup());
    if (opensEditor)
        platformLog(LogId::DeckEditorShown);
}

void PanelDeck::showViewOfEditorKind() {
    showPanel(m_PanelDeckEditor->getMode() == DECK_MODE_TYPE::EditArtifacts ? DECK_MODE_TYPE::ViewArtifacts
                                                                            : DECK_MODE_TYPE::ViewCards);
    selectGroup(getTabGroup());
}

void PanelDeck::onBtnReturnClicked() {
    if (!m_PanelDeckEditor->isVisible()) {
        ScreenMgr::getInstance()->popScreen();
        return;
    }
    // An unchanged draft has nothing to lose, so the view comes back without a question.
    if (!(m_PanelDeckEditor->getEditorState() & DeckDraft::ChangedSinceShown)) {
        showViewOfEditorKind();
        return;
    }
    MsgBoxCommon::getInstance()->ask({.message = tr("DECK_SAVE_CONTENT"),
                                      .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close,
                                      .yesText = tr("DECK_SAVE"),
                                      .noText = tr("DECK_NOSAVE")},
                                     {this, &PanelDeck::onMsgBoxIsSave});
}

bool PanelDeck::onBackKey() {
    // The same test that makes onBtnReturnClicked ask. False leaves the key to the usual handling;
    // true says that it has been used up.
    if (!m_PanelDeckEditor->isVisible() || !(m_PanelDeckEditor->getEditorState() & DeckDraft::ChangedSinceShown))
        return false;
    onBtnReturnClicked();
    return true;
}

void PanelDeck::onMsgBoxIsSave(const MsgBoxEvent& answer) {
    switch (answer.button) {
    case MsgBoxEvent::Yes:
        // The editor asks for the view itself once the deck is saved; a deck that breaks a rule, or that the server
        // refuses, keeps the editor and its changes.
        m_PanelDeckEditor->saveModified();
        return;
    case MsgBoxEvent::No: showViewOfEditorKind(); return;
    // Closing the box is no decision: the editor stays open with its changes.
    default: return;
    }
}

} // namespace qf
