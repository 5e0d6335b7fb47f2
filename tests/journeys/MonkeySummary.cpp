/*
 * Gathers the class names of the screens and boxes that random play shows, and in the end sets
 * them against those the game can list. `look` adds to one set and `shown` and `never` only read
 * it, so whatever comes and goes between two looks is missed. Boxes that share a class count as
 * one.
 */
#include "tests/journeys/MonkeySummary.h"

#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "tests/journeys/HeldBoxes.h"

namespace qf::monkey {

void Reached::look() {
    const ScreenMgr& screens = *ScreenMgr::getInstance();
    if (const VykScreen* screen = screens.getScreenById(screens.getCurScreenId()))
        m_names.insert(screen->getRtti()->getClsName());
    if (const ModalScreen* modal = UiSystem::getInstance()->getModalScreen()) {
        for (const IWindow* box : modal->getChildren())
            if (box->isVisible())
                m_names.insert(box->getRtti()->getClsName());
    }
}

std::string Reached::shown() const {
    std::string text;
    for (const std::string& name : m_names)
        text += " " + name;
    return text;
}

std::string Reached::never() const {
    std::set<std::string> all;
    const ScreenMgr& screens = *ScreenMgr::getInstance();
    for (const ScreenId id : screens.getScreenIds())
        all.insert(screens.getScreenById(id)->getRtti()->getClsName());
    // A template whose `getBox` gives null has no class to name, so it is left out here even
    // though it never showed.
    for (const auto& entry : MsgboxMgr::getInstance()->getTemplates())
        if (const IWindow* box = entry->getBox())
            all.insert(box->getRtti()->getClsName());
    for (const PanelModal* box : screenHeldBoxes())
        all.insert(box->getRtti()->getClsName());
    std::string text;
    for (const std::string& name : all)
        if (!m_names.contains(name))
            text += " " + name;
    return text;
}

} // namespace qf::monkey
