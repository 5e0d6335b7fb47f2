/*
 * Opens and closes what the gallery pictures. addScreens and addBoxes register plain openers for
 * what the managers hold, settle keeps an opener waiting until its window has come to rest, and
 * closeEverything clears the game between entries. An entry added later replaces one of the same
 * name, so the samples have to be added after the plain openers.
 */
#include "tests/journeys/gallery/Gallery.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/VykScreen.h"
#include "gui/core/UiSystem.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/HeldBoxes.h"

namespace qf {

void settle(JourneyTest& game, std::string_view ready, float seconds) {
    game.await(ready);
    game.wait(seconds);
}

void showPushed(JourneyTest& game, const IMsg& message, std::string_view ready, float seconds) {
    game.sandbox().messages().push(message);
    settle(game, ready, seconds);
}

void showHubTab(JourneyTest& game, ActivityHubRules::TAB_ID tab, std::string_view ready) {
    goToHubTab(game, tab, ready);
    game.wait(kRestSeconds);
}

void addScreens(Gallery& gallery) {
    const ScreenMgr& screens = *ScreenMgr::getInstance();
    for (const ScreenId id : screens.getScreenIds()) {
        const std::string name = screens.getScreenById(id)->getRtti()->getClsName();
        // A class without its own RTTI reports the name of VykScreen. Two such screens would share
        // one name, and the later entry would replace the earlier, leaving a single picture.
        EXPECT_NE(name, VykScreen::RTTI.getClsName()) << "screen " << static_cast<int>(id) << " lacks a QF_RTTI";
        gallery.add(name, [id](JourneyTest& game) { game.open(id); });
    }
}

void addBoxes(Gallery& gallery) {
    for (const auto& entry : MsgboxMgr::getInstance()->getTemplates()) {
        // A class whose boxes come from a pool has no single one to show.
        IWindow* box = entry->getBox();
        if (!box)
            continue;
        // The opener keeps the bare pointer, so the box must live until the entry is run.
        gallery.add(std::string(entry->getName()), [box](JourneyTest&) {
            if (auto* modal = dynamic_cast<PanelModal*>(box))
                modal->showModal();
            else
                UiSystem::getInstance()->showModalWindow(box);
        });
    }
    for (PanelModal* box : screenHeldBoxes())
        gallery.add(std::string(box->getRtti()->getClsName()), [box](JourneyTest&) { box->showModal(); });
}

void closeEverything(JourneyTest& game, ScreenId home) {
    HandlerCombat::getInstance()->cancelCombat();
    MsgboxMgr::getInstance()->reset();
    UiSystem::getInstance()->closeAllModalWindows();
    ScreenMgr::getInstance()->reset(home);
    game.awaitScreen(home);
}

// The opener keeps only a view of `ready`, so the text must outlive the gallery, as a string
// literal does.
Gallery::Opener hubTab(ActivityHubRules::TAB_ID tab, std::string_view ready) {
    return [tab, ready](JourneyTest& game) { showHubTab(game, tab, ready); };
}

} // namespace qf
