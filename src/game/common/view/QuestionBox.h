#pragma once

#include "game/common/model/Question.h"
#include "game/common/view/PanelModal.h"
#include "gui/text/TextStyle.h"

namespace qf {

class RichLabel;
class ToggleButton;

/// What MsgBoxCommon and MsgBoxCommonLarge share: a title, a message, the answers and a toggle.
class QuestionBox : public PanelModal {
public:
    QF_RTTI(QuestionBox, PanelModal);

    using Data = Question;
    using AnswerHandler = Callback<const MsgBoxEvent&>;

    bool postAttachedFromXml() override;

    /// Answers reach `onAnswer` in the next update. If the box is showing, this question replaces the earlier one,
    /// whose asker hears Close, marked `replaced`, unless it is the same asker with the same handler.
    void setupUi(const Data& data, const AnswerHandler& onAnswer = {});
    /// `setupUi`, then `showModal`.
    void ask(const Data& data, const AnswerHandler& onAnswer = {});
    /// Whether it shows the question of `asker`, or with `kNoDispatcher` any question.
    bool isAskedBy(DispatcherId asker) const {
        return isShowing() && (asker == kNoDispatcher || m_onAnswer.getReceiverId() == asker);
    }
    /// Takes the question of `asker` away, without an answer, if it is the one shown. Another's question stays: its
    /// asker waits for the answer.
    bool closeIfAskedBy(DispatcherId asker);
    /// Call it after `setupUi`, which sets the alignment of its question.
    void SetTextAlignH(TextAlignH align);
    void notifyEvent(MsgBoxEvent::BUTTON_MASK button);

protected:
    enum Place { Left, Middle, Right };

    virtual void onSetUp(const Data& /*data*/) {}
    void onShow() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE key) override;

    template <class T = Button>
    T* bindAnswer(std::string_view path, MsgBoxEvent::BUTTON_MASK button,
                  std::source_location caller = std::source_location::current()) {
        return bindButton<T>(path, [this, button] { answer(button); }, caller);
    }

    std::array<Vector3, 3> m_places;
    RichLabel* m_LblMessage = nullptr;
    Button* m_BtnYes = nullptr;

private:
    void answer(MsgBoxEvent::BUTTON_MASK button);
    void withdrawQuestion();
    void connectAsker();
    void setupToggle(const Data& data);

    RichLabel* m_LblTitle = nullptr;
    ToggleButton* m_BtnDoNotRemind = nullptr;
    IWindow* m_PicDoNotRemind = nullptr;
    Button* m_BtnNo = nullptr;
    Button* m_BtnOk = nullptr;
    Button* m_BtnClose = nullptr;

    Vector3 m_messageSizeWithToggle;
    Vector3 m_messageSizeWithoutToggle;
    float m_toggleWidth = 0;
    float m_toggleTextWidth = 0;

    uint32_t m_closeMask = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close;
    AnswerHandler m_onAnswer;
};

} // namespace qf
