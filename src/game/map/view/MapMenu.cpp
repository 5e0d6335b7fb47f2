/*
 * Keeps a toggle button and a pop-up menu in step and opens the screen behind a chosen entry. Slot
 * unlock events from HandlerRole light one sparkle on the deck's entry and one on the toggle, and
 * the matching off event puts both out. Those events are heard either for the menu's whole life
 * through bind or for a limited time through watchSlots, both leading to the same two handlers.
 * bind must come first, since the other methods use the controls it finds.
 */
#include "game/map/view/MapMenu.h"

#include "base/events/Subscriptions.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/PopupMenu.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/Effects.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

constexpr PopupMenu::POPUP_STATE kUpward{1};

// A row's position is the index the menu reports: index 0 opens the deck. The rows must therefore
// keep the order of the menu's items.
constexpr struct {
    ScreenId screen;
    LoginLogId chosen;
    LoginLogId opened;
} kEntries[] = {
    {ScreenId::Deck, LoginLogId::MapDeckChosen, LoginLogId::MapDeckOpened},
    {ScreenId::BuyCardNHero, LoginLogId::MapDrawChosen, LoginLogId::MapDrawOpened},
    {ScreenId::UpgradeMenu, LoginLogId::MapUpgradeChosen, LoginLogId::MapUpgradeOpened},
};

} // namespace

void MapMenu::bind(IWindow& world, std::string_view menuId, bool isSlotWatched) {
    m_BtnToggleMenu = world.bind<ToggleButton>("m_BtnToggleMenu");
    m_RemainSpriteSp1 = world.bind<Sprite>("m_RemainSpriteSp1");
    m_Panel1 = world.bind<PopupMenu>(menuId);
    m_BtnHero = m_Panel1->bind<Button>("m_BtnHero");
    m_BtnUpgrade = m_Panel1->bind<Button>("m_BtnUpgrade");
    m_RemainSpriteSp0 = m_Panel1->bind<Sprite>("m_BtnCard/m_RemainSpriteSp0");

    m_handlerEvents.listen(*m_BtnToggleMenu, ButtonEvent::BUTTON_CHECKED, [this] { onBtnToggleMenuClicked(); });
    m_handlerEvents.listen(*m_Panel1, MenuEvent::ITEM_SELECTED,
                           [](const MenuEvent& event) { onMenuItemSelected(event.index); });
    // An owner that passes true here and also calls watchSlots would have each unlock handled
    // twice.
    if (isSlotWatched) {
        HandlerRole& player = *HandlerRole::getInstance();
        m_handlerEvents.listen(player, HandlerRoleEvent::CARD_SLOT_UNLOCK,
                               [this](const HandlerRoleEvent& event) { onSoltUnLock(event.value); });
        m_handlerEvents.listen(player, HandlerRoleEvent::CARD_SLOT_UNLOCK_OFF, [this] { onSoltUnLockOff(); });
    }

    // Puts both sparkles into a known state, dark, before the first event arrives.
    onSoltUnLockOff();
    m_Panel1->setPopupState(kUpward);
    m_BtnToggleMenu->setChecked(true);
}

void MapMenu::watchSlots(Subscriptions& scope) {
    HandlerRole& player = *HandlerRole::getInstance();
    // The handlers capture this menu while the registrations belong to the caller's scope, so the
    // menu has to outlive that scope.
    scope.listen(player, HandlerRoleEvent::CARD_SLOT_UNLOCK,
                 [this](const HandlerRoleEvent& event) { onSoltUnLock(event.value); });
    scope.listen(player, HandlerRoleEvent::CARD_SLOT_UNLOCK_OFF,
                 [this](const HandlerRoleEvent&) { onSoltUnLockOff(); });
}

void MapMenu::updateEntries() const {
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    m_BtnUpgrade->setVisible(locks.isOpen(E_FUNCTION_ID::GrowthHub));
    m_BtnHero->setVisible(locks.isOpen(E_FUNCTION_ID::DrawShop));
}

void MapMenu::fold() const {
    // The toggle is changed only when closeMenu reports success; checking it regardless could mark
    // a menu as folded that is still open.
    if (m_Panel1->closeMenu())
        m_BtnToggleMenu->setChecked(true);
}

void MapMenu::onBtnToggleMenuClicked() const {
    // A tap puts out only the toggle's sparkle. The one on the deck's entry stays lit, to lead the
    // player on inside the opened menu.
    setPlaying(m_RemainSpriteSp1, false);
    // A menu that is moving refuses, and the toggle must not get out of step with it.
    if (!m_Panel1->toggle())
        m_BtnToggleMenu->setChecked(!m_BtnToggleMenu->isChecked());
}

void MapMenu::onMenuItemSelected(int index) {
    // The cast turns a negative index such as -1 into a huge number, so one comparison rejects
    // both ends of the range.
    if (static_cast<size_t>(index) >= std::size(kEntries))
        return;
    const auto& entry = kEntries[index];
    // Logged before the screen is pushed, and its counterpart after, so the two entries enclose
    // the opening.
    platformLog(entry.chosen);
    if (entry.screen == ScreenId::BuyCardNHero)
        HandlerMall::requestHeroAdvertiseInfo();
    ScreenMgr::getInstance()->pushScreen(entry.screen);
    if (entry.screen == ScreenId::Deck)
        HandlerRole::getInstance()->onSlotUnlockEffStop();
    platformLog(entry.opened);
}

void MapMenu::onSoltUnLock(int64_t numSlots) const {
    // An unlock of zero slots lights nothing, and it does not put out sparkles that are already
    // lit either.
    if (numSlots == 0)
        return;
    setPlaying(m_RemainSpriteSp0, true);
    // With the menu folded the entry's sparkle is out of sight, so the toggle points to it; with
    // the menu open the entry's own is enough.
    if (m_BtnToggleMenu->isChecked())
        setPlaying(m_RemainSpriteSp1, true);
}

void MapMenu::onSoltUnLockOff() const {
    setPlaying(m_RemainSpriteSp0, false);
    setPlaying(m_RemainSpriteSp1, false);
}

} // namespace qf
