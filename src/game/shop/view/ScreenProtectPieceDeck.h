#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class PanelDeckEditor;
class PanelDeckView;
class PictureMirror;
struct HandlerLootPieceEvent;
struct MsgBoxEvent;

/// The defence group of the piece plunder, the hero and cards that guard the player's pieces: the deck screen's view
/// and editor, on the group that the plunder handler keeps, without the deck tabs.
class PanelProtectPieceDeck final : public ScreenPanel {
public:
    QF_RTTI(PanelProtectPieceDeck, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/deck_new.ui";

    enum PANELS { View, Editor };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    void showPanel(PANELS panel);

private:
    /// An editor with changes asks whether to keep them. The back key leaves the screen as on any other screen.
    void onBtnReturnClicked();
    void onProtectPieceGroup(const HandlerLootPieceEvent& event);
    void onMsgBoxIsSave(const MsgBoxEvent& answer);

    PanelDeckView* m_PanelDeckView = nullptr;
    PanelDeckEditor* m_PanelDeckEditor = nullptr;
    PictureMirror* m_PicTitleProtectPiece = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenProtectPieceDeck final : PanelScreen<PanelProtectPieceDeck, ScreenId::ProtectPieceDeck> {
    QF_RTTI(ScreenProtectPieceDeck, VykScreen);
};

} // namespace qf
