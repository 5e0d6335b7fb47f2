/*
 * Slides three menu buttons in and out of the corner and runs two reminder sprites. attach() must
 * come first: it binds the windows, measures the layout and starts with the menu folded, which is
 * the toggle's checked state. After that the toggle drives slide(), and the role handler's card
 * slot events drive showReminders().
 */
#include "game/maze/view/MazeMenu.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"

namespace qf {

namespace {

constexpr float kMenuStepTime = 0.03f;

void play(Sprite& sprite, bool on) {
    sprite.setVisible(on);
    if (on)
        sprite.start();
    else
        sprite.stop();
}

} // namespace

void MazeMenu::attach(IWindow& panel) {
    m_BtnToggleMenu = panel.bind<ToggleButton>("m_PicMenu/m_BtnToggleMenu");
    m_Panel1 = panel.bind("m_Panel1");
    m_RemainSpriteSp0 = panel.bind<Sprite>("m_BtnCard/m_RemainSpriteSp0");
    m_RemainSpriteSp1 = panel.bind<Sprite>("m_PicMenu/m_RemainSpriteSp1");
    m_menuItems = {panel.bind("m_BtnUpgrade"), panel.bind("m_BtnHero"), panel.bind("m_BtnCard")};
    // Spacing and base are measured here, before slide() first moves anything.
    m_menuSpacing = m_menuItems[Upgrade]->getPosition().x - m_menuItems[Hero]->getPosition().x;
    m_menuBaseX = m_menuItems[Card]->getPosition().x;
    m_BtnToggleMenu->setChecked(true);
    m_Panel1->setVisible(false);
    showReminders(false);

    m_handlerEvents.listen(*m_BtnToggleMenu, ButtonEvent::BUTTON_CHECKED, &MazeMenu::slide);
    HandlerRole& player = *HandlerRole::getInstance();
    m_handlerEvents.listen(player, HandlerRoleEvent::CARD_SLOT_UNLOCK, [this](const HandlerRoleEvent& event) {
        if (event.value != 0)
            showReminders(true);
    });
    m_handlerEvents.listen(player, HandlerRoleEvent::CARD_SLOT_UNLOCK_OFF, [this] { showReminders(false); });
}

void MazeMenu::updateUi() {
    // A hidden item still counts in slide(), so the others do not close up the gap.
    m_menuItems[Upgrade]->setVisible(FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::GrowthHub));
    m_menuItems[Hero]->setVisible(FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::DrawShop));
}

void MazeMenu::showReminders(bool show) {
    play(*m_RemainSpriteSp0, show);
    // The second reminder stands in for the menu, so it shows only while that is folded.
    play(*m_RemainSpriteSp1, show && m_BtnToggleMenu->isChecked());
}

void MazeMenu::slide() {
    const bool opens = !m_BtnToggleMenu->isChecked();
    m_Panel1->setVisible(true);
    // Locked until the animation ends, so that two slides cannot move the same items at once.
    m_BtnToggleMenu->setTouchable(false);
    play(*m_RemainSpriteSp1, false);

    auto slides = act::combine();
    auto places = static_cast<float>(m_menuItems.size());
    for (IWindow* item : m_menuItems) {
        const Vector3 in{m_menuBaseX - m_menuSpacing, item->getPosition().y, item->getPosition().z};
        const Vector3 out = in + Vector3{places * m_menuSpacing, 0, 0};
        // With three items, the lags are 0, 0.03 and 0.06 s and the moves take 0.09, 0.06 and 0.03
        // s. All therefore arrive together at 0.09 s and travel at the same speed.
        const float lag = (static_cast<float>(m_menuItems.size()) - places) * kMenuStepTime;
        item->setPosition(opens ? in : out);
        slides->addAction(act::sequence(act::delay(lag),
                                        act::moveTo(item, opens ? in : out, opens ? out : in, places * kMenuStepTime)));
        --places;
    }
    act::run(act::sequence(std::move(slides), act::call(this, [this] {
                               // The panel stays visible while folding and is hidden only now.
                               m_Panel1->setVisible(!m_BtnToggleMenu->isChecked());
                               m_BtnToggleMenu->setTouchable(true);
                           })));
}

} // namespace qf
