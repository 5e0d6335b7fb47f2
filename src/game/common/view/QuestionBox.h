#pragma once

#include "game/common/view/PanelModal.h"
#include "gui/text/TextStyle.h"

namespace qf {

class RichLabel;
class ToggleButton;

struct MsgBoxEvent : Event<MsgBoxEvent> {
    /// Every answer, the toggle included.
    QF_EVENT(BUTTON_CLICKED);
    QF_EVENT(BUTTON_CHECKED);
    /// Listen after `showModal`, which drops earlier listeners.
    QF_EVENT(MSGBOX_CLOSED);

    enum BUTTON_MASK : uint32_t {
        None = 0,
        Yes = 0x1, ///< Also the price button.
        No = 0x2,
        Ok = 0x4,
        Close = 0x8,   ///< Also the back key.
        Toggle = 0x10, ///< "Do not remind me again".
        Link = 0x20,
        Function = 0x40, ///< Of the help box.
    };

    BUTTON_MASK button = None;
    bool toggleChecked = false;
};

/// A text of the catalog that is looked up where it is used as a string.
struct CatalogText {
    std::string_view key;

    operator std::string() const;
};

/// What MsgBoxCommon and MsgBoxCommonLarge share: a title, a message, the answers and a toggle.
class QuestionBox : public PanelModal {
public:
    QF_RTTI(QuestionBox, PanelModal);

    static constexpr CatalogText STR_YES{"Yes"};
    static constexpr CatalogText STR_NO{"No"};
    static constexpr CatalogText STR_OK{"OK"};
    static constexpr CatalogText STR_TITLE{"ti shi"};
    static constexpr CatalogText STR_CANCEL{"Cancel"};
    static constexpr CatalogText STR_CONFIRM{"Confirm"};
    static constexpr CatalogText STR_URL{"MSGBOX_COMMON_URL"};

    /// The texts are translated rich text.
    struct Data {
        std::string message;
        std::string title = STR_TITLE;
        uint32_t buttons = MsgBoxEvent::Ok;
        std::string yesText = STR_YES;
        std::string okText = STR_OK;
        std::string noText = STR_NO;
        std::string toggleText;
        /// The answers that close the box. Without Close, the back key does nothing.
        uint32_t closeMask = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Ok | MsgBoxEvent::Close;
        std::string linkText = STR_URL;
    };

    using AnswerHandler = Callback<const MsgBoxEvent&>;

    bool postAttachedFromXml() override;

    /// Answers reach `onAnswer` in the next update. If the box is showing, this question replaces the earlier one,
    /// whose asker hears no more.
    void setupUi(const Data& data, const AnswerHandler& onAnswer = {});
    /// `setupUi`, then `showModal`.
    void ask(const Data& data, const AnswerHandler& onAnswer = {});
    /// Call it after `setupUi`, which centres the message.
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
