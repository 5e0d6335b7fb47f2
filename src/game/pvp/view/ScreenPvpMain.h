#pragma once

#include "base/events/AwaitOnce.h"
#include "base/events/Handle.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/FunctionId.h"
#include "game/common/view/PanelScreen.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "gui/actions/ActionMgr.h"

#include <array>

namespace qf {

class ButtonAction;
class Picture;
class RichLabel;
struct PanelCommonThreeDeckEditorEvent;

/// The way into the fights against other players: the ladder, robbing and the peak arena, each open or locked by the
/// player's progress, with a pointing hand the first time it opens.
class PanelPvpMain final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpMain, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/pvp_main.ui";

    /// Asks for the peak arena's decks, whose report opens the arena, or offers to set up its defence first.
    void openSuperPvp();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    void updateButtons();
    void updateLockAnimation();

private:
    enum Entry : size_t { EntryRob, EntryRank, EntrySuperPvp, kEntries };

    struct Way {
        E_FUNCTION_ID function{};
        std::string_view descriptionKey;
        ButtonAction* button = nullptr;
        RichLabel* label = nullptr;
        Handle<Picture> arrow;
        ActionId arrowActionId = ActionMgr::genId();
    };

    void enter(Entry entry);
    void onSuperPvpOpen();
    void onDeckEditResult(const PanelCommonThreeDeckEditorEvent& event);
    void onDefenceSaveResult(const HandlerSuperPvpEvent& event);
    void removeArrows();
    static bool isSuperPvpShown();

    std::array<Way, kEntries> m_ways{};
    /// The peak arena's defence as last sent for saving.
    HandlerSuperPvp::GroupMap m_defenceGroups;
    AwaitOnce<PanelPvpMain> m_save{*this};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenPvpMain final : PanelScreen<PanelPvpMain, ScreenId::PvpMain> {
    QF_RTTI(ScreenPvpMain, VykScreen);
};

} // namespace qf
