/*
 * Switches between the recruit menu and the card page, and remembers the current page across
 * visits until reset(). Every switch goes through showPanel(), which checks whether recruiting is
 * open and falls back to the menu. The card page is a child created here, so the screen passes its
 * enter, exit and reset calls on to it.
 */
#include "game/shop/view/ScreenBuyCardNHero.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelCardAdvertise.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

namespace qf {

bool ScreenBuyCardNHero::initialize() {
    if (!PanelScreen::initialize())
        return false;
    m_cardPage = createChild<PanelCardAdvertise>();
    // The menu works without the card page, whose entry then shows nothing.
    if (UiParser::getInstance()->attachFromFile(PanelCardAdvertise::kLayout, m_cardPage))
        CoordinateUtil::centerWindow(m_cardPage);
    // Effects wait until the screen is entered, when onPostEnterScreen() shows the page again with
    // them.
    showPanel(PANEL::PANEL_MENU, false);
    return true;
}

void ScreenBuyCardNHero::reset() {
    PanelScreen::reset();
    // The pointer is null until initialize() has created the page.
    if (m_cardPage)
        m_cardPage->reset();
    m_current = PANEL::PANEL_MENU;
    m_bCardPageEntered = false;
}

bool ScreenBuyCardNHero::showPanel(PANEL page, bool withEffects) {
    const HandlerMall& mall = *HandlerMall::getInstance();
    m_current = page;
    // Asking for PANEL_CARD while card recruiting is closed makes m_current PANEL_MENU and returns
    // false; the menu itself is never refused.
    const bool isAllowed = (page != PANEL::PANEL_CARD || mall.isCardRecruitOpen()) &&
                           (page != PANEL::PANEL_HERO || mall.isHeroRecruitOpen());
    if (!isAllowed)
        m_current = PANEL::PANEL_MENU;
    panel().setVisible(m_current == PANEL::PANEL_MENU);
    m_cardPage->setVisible(m_current == PANEL::PANEL_CARD);
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    if (m_current == PANEL::PANEL_CARD) {
        // This runs with or without effects; only the entry mark below depends on them.
        locks.setFunctionOpen(E_FUNCTION_ID::CardTemple);
        if (withEffects)
            m_bCardPageEntered = true;
    } else if (m_current == PANEL::PANEL_HERO) {
        locks.setFunctionOpen(E_FUNCTION_ID::HeroRecruit);
        if (withEffects)
            triggerTutorial("temple_hero_enter");
    }
    return isAllowed;
}

void ScreenBuyCardNHero::onPreEnterScreen() {
    PanelScreen::onPreEnterScreen();
    m_cardPage->onPreEnterScreen();
}

void ScreenBuyCardNHero::onPostEnterScreen() {
    PanelScreen::onPostEnterScreen();
    HandlerMall::getMallItems();
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::DrawShop);
    // Showing the remembered page again also repeats the check, so a page closed since the last
    // visit gives way to the menu.
    showPanel(m_current, true);
}

void ScreenBuyCardNHero::onPostExitScreen() {
    PanelScreen::onPostExitScreen();
    m_cardPage->onPostExitScreen();
}

bool ScreenBuyCardNHero::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return true;
    // Back leads from a page to the menu first, and leaves the screen only from the menu.
    if (m_current != PANEL::PANEL_MENU)
        showPanel(PANEL::PANEL_MENU, true);
    else
        ScreenMgr::getInstance()->popScreen();
    return true;
}

} // namespace qf
