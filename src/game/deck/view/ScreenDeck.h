#pragma once

#include "game/common/model/GameDefine.h"
#include "game/common/view/PanelScreen.h"

#include <array>
#include <string>

namespace qf {

class PanelDeckEditor;
class PanelDeckView;
class PictureMirror;
class TabBar;
class TabButton;
struct MsgBoxEvent;
struct PanelDeckEvent;

/// The player's decks, one at a time: the view of the one chosen by the tabs above it, or the editor of that one.
/// The deck last looked at becomes the current one when the player leaves.
class PanelDeck final : public ScreenPanel {
public:
    QF_RTTI(PanelDeck, ScreenPanel);
    using DECK_MODE_TYPE = GameDefine::DECK_MODE_TYPE;
    static constexpr char kLayout[] = "ui/huds/deck_new.ui";
    static constexpr int kTabs = 5;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void showPanel(DECK_MODE_TYPE mode);
    /// 1-based.
    void selectGroup(int groupId);
    int getSelectedGroup() const { return m_selectedGroup; }
    static std::string getCostString(int value, int limit);

    PanelDeckView& getView() const { return *m_PanelDeckView; }
    PanelDeckEditor& getEditor() const { return *m_PanelDeckEditor; }

    /// The return button's way back: from the editor to the view, asking first when the deck was changed; from the
    /// view out of the screen.
    void onBtnReturnClicked();
    /// Leaves the screen as on any other, unless the editor holds changes: those are not dropped unasked, and the
    /// return button's question comes first.
    bool onBackKey() override;

private:
    int getTabGroup() const;
    void showViewOfEditorKind();
    void onTbrDeckChanged() { selectGroup(getTabGroup()); }
    void onRequestShowEditPanel(const PanelDeckEvent& event);
    void onMsgBoxIsSave(const MsgBoxEvent& answer);

    PanelDeckView* m_PanelDeckView = nullptr;
    PanelDeckEditor* m_PanelDeckEditor = nullptr;
    TabBar* m_TbrDeck = nullptr;
    std::array<TabButton*, kTabs> m_tabs{};
    PictureMirror* m_PicTitleProtectPiece = nullptr;
    int m_selectedGroup = 1;
};

struct ScreenDeck final : PanelScreen<PanelDeck, ScreenId::Deck> {
    QF_RTTI(ScreenDeck, VykScreen);
};

} // namespace qf
