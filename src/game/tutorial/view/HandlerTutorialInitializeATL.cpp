/*
 * Asks for the tutorial list and keeps the timeline running until the list event has come and the
 * loading bar has stopped moving.
 */
#include "game/tutorial/view/HandlerTutorialInitializeATL.h"

#include "game/loading/view/LoadingMgr.h"
#include "game/tutorial/model/HandlerTutorial.h"

namespace qf {

void HandlerTutorialInitializeATL::onStart() {
    HandlerTutorial& handler = *HandlerTutorial::getInstance();
    // Listening starts before the request, so that an answer given during the request call is not
    // missed.
    handler.registerEvent(HandlerTutorialEvent::TUTORIAL_LIST_UPDATE, this,
                          &HandlerTutorialInitializeATL::onTutorialList);
    LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::StartTutorial);
    handler.requestTutorialList();
}

bool HandlerTutorialInitializeATL::onInternalUpdate(float /*dt*/) {
    // True means keep waiting; the list alone is not enough while the bar still animates.
    return !m_hasList || LoadingMgr::getInstance()->isProgressAnimating();
}

void HandlerTutorialInitializeATL::onTutorialList() {
    stopListening();
    LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::EndTutorial);
    m_hasList = true;
}

void HandlerTutorialInitializeATL::stopListening() {
    HandlerTutorial::getInstance()->unregisterEvent(this);
}

} // namespace qf
