#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/shop/view/PanelBuyCardNHero.h"

namespace qf {

class PanelCardAdvertise;

/// The recruit screen: its menu, and the card recruit page. The page it was left on is the one it opens on, unless a
/// caller asks for another.
class ScreenBuyCardNHero final : public PanelScreen<PanelBuyCardNHero, ScreenId::BuyCardNHero> {
public:
    QF_RTTI(ScreenBuyCardNHero, VykScreen);

    enum class PANEL { PANEL_MENU, PANEL_CARD, PANEL_HERO };

    bool initialize() override;
    void reset() override;

    /// Shows the page, or the menu if the page is switched off; false then. With effects, the card page marks its
    /// entry, and the hero page offers its tutorial.
    bool showPanel(PANEL page, bool withEffects = true);
    PANEL getCurrentPanel() const { return m_current; }
    PanelCardAdvertise& cardPage() const { return *m_cardPage; }

    bool isCardPageEntered() const { return m_bCardPageEntered; }
    void clearCardPageEntered() { m_bCardPageEntered = false; }

protected:
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    bool onKeyPressed(KEY_CODE key) override;

private:
    PANEL m_current = PANEL::PANEL_MENU;
    PanelCardAdvertise* m_cardPage = nullptr;
    bool m_bCardPageEntered = false;
};

} // namespace qf
