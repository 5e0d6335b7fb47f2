#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/lobby/view/LobbyEntry.h"

namespace qf {

/// A screen of lobby entries, which it keeps fresh while it shows.
class PanelEntryPage : public ScreenPanel {
public:
    QF_RTTI(PanelEntryPage, ScreenPanel);

    void reset() override { m_ticker = {}; }
    void onPreEnterScreen() override;
    void onPostExitScreen() override { m_ticker = {}; }

    /// Shows which entries are offered and open, and their badges.
    virtual void updateFunctionLock() = 0;

protected:
    explicit PanelEntryPage(std::vector<LobbyPlace> places) : m_places(std::move(places)) {}

private:
    const std::vector<LobbyPlace> m_places;
    Guard m_ticker;
};

} // namespace qf
