/*
 * Runs a notice as a timeline step: `onStart` borrows a pooled box and shows it,
 * `onInternalUpdate` keeps the step going while the box is on screen, and a stop or an abort hands
 * the box back.
 */
#include "game/cards/view/MsgBoxRewardATL.h"

#include "game/cards/view/MsgBoxReward.h"

namespace qf {

MsgBoxRewardATL::MsgBoxRewardATL(RewardNotice notice, std::string name, const RewardShowOptions& options)
    : TimeLine(std::move(name)), m_notice(std::move(notice)), m_options(options) {}

MsgBoxRewardATL::~MsgBoxRewardATL() = default;

std::unique_ptr<MsgBoxRewardATL> MsgBoxRewardATL::createToastATL(std::string text, std::string name) {
    return std::make_unique<MsgBoxRewardATL>(TextTip{.text = std::move(text)}, std::move(name));
}

void MsgBoxRewardATL::onStart() {
    if (!m_box)
        m_box = MsgBoxRewardSimple::checkOut();
    if (!m_box)
        return;
    m_box->setupUi(m_notice);
    m_box->show(m_options);
}

bool MsgBoxRewardATL::onInternalUpdate(float /*dt*/) {
    // Without a box, which happens when the layout cannot be read, the step has nothing to wait
    // for.
    return m_box && m_box->isShowing();
}

void MsgBoxRewardATL::onInternalStop() {
    MsgBoxRewardSimple::checkIn(std::move(m_box));
}

void MsgBoxRewardATL::onInternalAbort() {
    // An abort can come while the notice is still up, so the box is closed before it returns to
    // the pool.
    if (m_box)
        m_box->close();
    onInternalStop();
}

} // namespace qf
