/*
 * Reads the live state of the game's singletons and puts it into plain text, one finding to a
 * line, without changing any of it. The two functions answer different questions. The first
 * describes a game wherever it stands and closes with the screen stack and the end of the log, so
 * its text is never empty. The second names just the locks that are still on, so an empty string
 * means that it found none.
 */
#include "tests/journeys/MonkeyChecks.h"

#include "game/common/model/MsgDelayMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/tutorial/model/TutorialInfo.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/core/WindowState.h"
#include "tests/journeys/JourneyTest.h"

#include <sstream>
#include <vector>

namespace qf::monkey {

std::string whatHolds() {
    std::ostringstream text;
    const TutorialMgr& tutorials = *TutorialMgr::getInstance();
    if (const TutorialInfo* tutorial = tutorials.getCurrentTutorial())
        text << "tutorial " << tutorial->getName() << " at step " << tutorials.getElementIndex() << " of "
             << tutorial->getElementCount() << (tutorials.isTutorialRunning() ? ", running" : "") << "\n";
    // Checked apart from the current tutorial, so one that runs and one that waits can both be
    // told.
    if (!tutorials.getPendingName().empty())
        text << "tutorial " << tutorials.getPendingName() << " waits to start\n";
    const UiSystem& ui = *UiSystem::getInstance();
    if (ui.isScreenChanging())
        text << "the screen is changing\n";
    if (const Screen* screen = ui.getCurrentScreen(); screen && screen->isEntering())
        text << "the screen is still coming in\n";
    if (ui.hasSystemState(SYSTEM_STATE_TOUCH_DISABLED))
        text << "touches are disabled\n";
    if (const ModalScreen* modal = ui.getModalScreen()) {
        text << modal->getNumModalWindow() << " modal windows:";
        for (const IWindow* box : modal->getChildren())
            text << " " << box->getRtti()->getClsName() << (box->isVisible() ? "" : " (hidden)");
        text << "\n";
    }
    // The spinner of an answer that is awaited: which answer.
    text << MsgDelayMgr::getInstance()->getWaitingMsgIds();
    text << "screens:";
    for (const ScreenId id : ScreenMgr::getInstance()->getStack())
        text << " " << static_cast<int>(id);
    text << "\n";
    // The way home, as the log tells it.
    constexpr size_t kLastLines = 120;
    const std::vector<std::string> lines = LogGuard::lines();
    // The sizes are unsigned, so the comparison comes before the subtraction: 50 lines start at 0
    // instead of wrapping round, and 200 start at 80.
    for (size_t index = lines.size() > kLastLines ? lines.size() - kLastLines : 0; index < lines.size(); ++index)
        text << lines[index] << "\n";
    return text.str();
}

std::string whatStaysLocked() {
    std::ostringstream text;
    if (UiSystem::getInstance()->hasSystemState(SYSTEM_STATE_TOUCH_DISABLED))
        text << "touches are disabled\n";
    const MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    if (boxes.isClosed())
        text << "the box queue is closed\n";
    // Whether a box shows is not checked here: the wording holds only if the caller asks while
    // none does.
    if (!boxes.isMsgBoxMgrEmpty())
        text << "boxes wait in the queue with none showing\n";
    return text.str();
}

} // namespace qf::monkey
