#pragma once

#include "game/common/view/MsgBoxCommon.h"
#include "timeline/TimeLine.h"

namespace qf {

/// A question as a step of a timeline, in a box of its own. Any answer ends it; the back key is no answer.
class MsgCommonATL final : public TimeLine {
public:
    struct Answer {
        MsgBoxEvent::BUTTON_MASK button = MsgBoxEvent::None;
        bool toggleChecked = false;
    };

    struct Info {
        /// Where the answer goes, if the caller wants to read it after the step has been deleted.
        Answer* answer = nullptr;
        /// Its close mask is not applied.
        QuestionBox::Data question;
        uint32_t showFlags = MODAL_DIM_BACKGROUND;
    };

    explicit MsgCommonATL(Info info, std::string name = "MsgCommonATL");

    const Answer& getAnswer() const { return *m_info.answer; }

protected:
    void onBegin() override;
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalAbort() override;
    void onEnd() override;

private:
    void onAnswer(const MsgBoxEvent& answer);

    Info m_info;
    Answer m_ownAnswer;
    std::unique_ptr<MsgBoxCommon> m_box;
};

} // namespace qf
