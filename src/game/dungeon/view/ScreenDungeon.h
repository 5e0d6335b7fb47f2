#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/dungeon/view/PanelDungeonItem.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class RichLabel;
class TabBar;

/// A tab for each race, with how long it stays closed; the current race's areas below.
class PanelDungeon final : public ScreenPanel {
public:
    QF_RTTI(PanelDungeon, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/dungeon.ui";

    bool postAttachedFromXml() override;
    bool initialize() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override { stopCountDown(); }

    void updateUi();
    void startCountDown();
    void stopCountDown();

private:
    struct TabLabels {
        RichLabel* countDown = nullptr;
        RichLabel* closed = nullptr;
        RichLabel* open = nullptr;
    };

    void onSummaryUpdate();
    void onClear();
    void onCountDown();

    TabBar* m_TabBar = nullptr;
    RowList<PanelDungeonItem> m_rows;
    std::vector<TabLabels> m_tabLabels;
    /// Whether the race of the rows was open when they were built: a countdown that finds it otherwise builds them
    /// again, so that a race that opens or closes at midnight does not keep the rows of the day before.
    bool m_rowsOpen = false;
    /// The handler's news, for as long as the panel lives.
    Subscriptions m_events{*this};
};

struct ScreenDungeon final : PanelScreen<PanelDungeon, ScreenId::Dungeon> {
    QF_RTTI(ScreenDungeon, VykScreen);
};

} // namespace qf
