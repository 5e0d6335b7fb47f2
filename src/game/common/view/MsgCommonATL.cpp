#include "game/common/view/MsgCommonATL.h"

namespace qf {

MsgCommonATL::MsgCommonATL(Info info, std::string name) : TimeLine(std::move(name)), m_info(std::move(info)) {
    if (!m_info.answer)
        m_info.answer = &m_ownAnswer;
    // The step closes the box itself, once it has recorded the answer.
    m_info.question.closeMask = MsgBoxEvent::None;
    m_info.question.linkText = std::string(Question::STR_URL);
}

void MsgCommonATL::onBegin() {
    if (!m_box)
        m_box = MsgBoxCommon::getPool().checkOut();
}

void MsgCommonATL::onStart() {
    if (!m_box)
        return;
    m_box->setupUi(m_info.question, {this, &MsgCommonATL::onAnswer});
    m_box->showModal(m_info.showFlags);
}

bool MsgCommonATL::onInternalUpdate(float /*dt*/) {
    return m_box && m_box->isShowing();
}

void MsgCommonATL::onAnswer(const MsgBoxEvent& answer) {
    *m_info.answer = {answer.button, answer.toggleChecked};
    if (m_box)
        m_box->closeModal();
}

void MsgCommonATL::onInternalAbort() {
    if (m_box)
        m_box->closeModal();
}

void MsgCommonATL::onEnd() {
    // The shared box's end empties the pool. After that, nothing may be left in it.
    if (MsgBoxCommon::findInstance())
        MsgBoxCommon::getPool().checkIn(std::move(m_box));
    m_box.reset();
}

} // namespace qf
