#pragma once

#include "base/events/Handle.h"
#include "game/lobby/view/LobbyEntry.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/ButtonAction.h"

namespace qf {

class Picture;
class PictureMarking;

/// Shows a LobbyEntry with its lock and badge, and follows it when tapped. One without an available entry is scenery:
/// its "m_Sign" is hidden, and it takes no touch.
class ButtonLobbyEntry final : public ButtonAction {
public:
    QF_RTTI(ButtonLobbyEntry, ButtonAction);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonLobbyEntry);

    bool postAttachedFromXml() override;
    void setEntry(const LobbyEntry* entry);

private:
    void onClicked();
    void pointAtIfNew();
    void beckon(bool on);

    const LobbyEntry* m_entry = nullptr;
    IWindow* m_Sign = nullptr;
    /// A landmark may have none.
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;
    /// Where the sign has room for the caption beside the name.
    RichLabel* m_LblCaption = nullptr;
    Picture* m_PicLock = nullptr;
    PictureMarking* m_PicMark = nullptr;
    Handle<Picture> m_arrow;
    const ActionId m_arrowActionId = ActionMgr::genId();
    const ActionId m_beckonActionId = ActionMgr::genId();
    bool m_isBeckoning = false;
};

} // namespace qf
