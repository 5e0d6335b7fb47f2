#include "game/shop/view/ScreenProtectPieceDeck.h"

#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelDeckEditor.h"
#include "game/deck/view/PanelDeckEvent.h"
#include "game/deck/view/PanelDeckView.h"
#include "game/role/view/PanelTitleBar.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "gui/controls/Button.h"
#include "gui/controls/PictureMirror.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using DECK_MODE_TYPE = GameDefine::DECK_MODE_TYPE;
constexpr auto kSource = GameDefine::INSTANCE_SRC_LOOT_PIECE;
/// The defence group is the only one of its source; the deck panels want a number all the same.
constexpr int kGroupId = 1;

/// The defence is a hero and cards: the server keeps no artifacts of it and a save sends none, so the deck screen's
/// ways to artifacts are not offered. The view's buttons after its switch close up, so that the row stays centred.
void dropArtifactSwitches(IWindow& view, IWindow& editor) {
    IWindow* toArtifacts = view.bind("m_BtnView");
    IWindow* edit = view.bind("m_BtnEdit");
    const float shift = (edit->getPosition().x - toArtifacts->getPosition().x) / 2;
    toArtifacts->setVisible(false);
    for (IWindow* button : {edit, view.bind("m_BtnEquipView")}) {
        Vector3 position = button->getPosition();
        position.x -= shift;
        button->setPosition(position);
    }
    editor.bind("m_BtnEdit")->setVisible(false);
}

} // namespace

bool PanelProtectPieceDeck::postAttachedFromXml() {
    auto* titleBar = bind<PanelTitleBar>("m_TitleBar");
    titleBar->setTitle("LOOT_PIECE_DECK");
    titleBar->setOnReturn({this, &PanelProtectPieceDeck::onBtnReturnClicked});
    m_PanelDeckView = bind<PanelDeckView>("m_PanelDeckView");
    m_PanelDeckEditor = bind<PanelDeckEditor>("m_PanelDeckEditor");
    m_PicTitleProtectPiece = bind<PictureMirror>("m_PicTitleProtectPiece");

    m_handlerEvents.listen(*m_PanelDeckView, PanelDeckEvent::SHOW_EDITOR_CARD, [this] { showPanel(Editor); });
    m_handlerEvents.listen(*m_PanelDeckEditor, PanelDeckEvent::SHOW_VIEW_CARD, [this] { showPanel(View); });
    m_PanelDeckView->setVisible(true);
    m_PanelDeckView->setSource(kSource);
    m_PanelDeckEditor->setSource(kSource);
    bind<TabBar>("m_PanelDeckView/m_ScrollContainer/m_TbrDeck")->setVisible(false);
    dropArtifactSwitches(*m_PanelDeckView, *m_PanelDeckEditor);
    m_handlerEvents.listen(*HandlerLootPiece::getInstance(), HandlerLootPieceEvent::DEFEND_CARD_GROUP_RET,
                           &PanelProtectPieceDeck::onProtectPieceGroup);
    return true;
}

void PanelProtectPieceDeck::onPreEnterScreen() {
    showPanel(m_PanelDeckView->isVisible() ? View : Editor);
}

void PanelProtectPieceDeck::showPanel(PANELS panel) {
    // Back from a screen opened over the editor, the editor keeps its draft: only a switch from the view loads it.
    const bool keepsDraft = panel == Editor && m_PanelDeckEditor->isVisible();
    m_PicTitleProtectPiece->setVisible(panel == View);
    m_PanelDeckView->setVisible(panel == View);
    m_PanelDeckEditor->setVisible(panel == Editor);
    m_PanelDeckEditor->setEditorState(DeckDraft::ChangedSinceShown, false);
    if (panel == View) {
        m_PanelDeckView->setMode(DECK_MODE_TYPE::ViewCards);
        m_PanelDeckView->updateUi(kGroupId);
    } else if (!keepsDraft) {
        m_PanelDeckEditor->setMode(DECK_MODE_TYPE::EditCards);
        m_PanelDeckEditor->updateUi(kGroupId);
    }
}

void PanelProtectPieceDeck::onProtectPieceGroup(const HandlerLootPieceEvent& event) {
    if (event.result == 0 && m_PanelDeckView->isVisible())
        m_PanelDeckView->updateUi(kGroupId);
}

void PanelProtectPieceDeck::onBtnReturnClicked() {
    if (!m_PanelDeckEditor->isVisible()) {
        ScreenMgr::getInstance()->popScreen();
        return;
    }
    if (!(m_PanelDeckEditor->getEditorState() & DeckDraft::ChangedSinceShown)) {
        showPanel(View);
        return;
    }
    ask({.message = tr("DECK_SAVE_CONTENT"),
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close,
         .yesText = tr("DECK_SAVE"),
         .okText = {},
         .noText = tr("DECK_NOSAVE")},
        {this, &PanelProtectPieceDeck::onMsgBoxIsSave});
}

void PanelProtectPieceDeck::onMsgBoxIsSave(const MsgBoxEvent& answer) {
    switch (answer.button) {
    case MsgBoxEvent::Yes:
        // A group that breaks a rule keeps the editor, with its changes, under the rule's message.
        if (m_PanelDeckEditor->saveModified() != PanelDeckEditor::SaveOutcome::Refused)
            showPanel(View);
        return;
    case MsgBoxEvent::No: showPanel(View); return;
    default: return; // Closing keeps the editor and its changes.
    }
}

} // namespace qf
