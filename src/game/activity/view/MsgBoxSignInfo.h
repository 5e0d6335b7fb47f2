#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/controls/Button.h"

#include <memory>
#include <vector>

namespace qf {

class ButtonReward;
class GridList;
class Picture;
class RichLabel;
class Sprite;

struct MsgBoxSignInfoEvent : Event<MsgBoxSignInfoEvent> {
    QF_EVENT(SIGN_INFO_CLOSED);
};

/// One day of the month's calendar: its reward, whether it is signed, and, while today is not, the claim.
class ButtonSignInItem final : public Button {
public:
    QF_RTTI(ButtonSignInItem, Button);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonSignInItem);

    static constexpr char kAnimation[] = "animation_qiandao";

    bool postAttachedFromXml() override;

    void updateUi(int32_t day, int32_t kind, int32_t value);
    void setSignInStatus(bool isSigned);
    void setSpecialDay(bool special);
    /// Armed, today's background takes the tap that signs in, and its reward lets the tap through.
    void showSignIn(bool armed);
    void beSignIn();
    int32_t getDay() const { return m_iDay; }

    /// The card or artifact that today gives would not fit in the bag: the bag has said so.
    static bool checkClaimCardReward();

private:
    void onBtnClaimClick();
    void playSignAction();

    Picture* m_PicType = nullptr;
    RichLabel* m_LblDay = nullptr;
    RichLabel* m_LblNum = nullptr;
    Picture* m_PicMask = nullptr;
    Picture* m_PicSign = nullptr;
    Picture* m_PicBg = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    Sprite* m_Sprite = nullptr;
    int32_t m_iDay = 0;
};

/// The monthly sign-in: a button a day with its reward, the signed days stamped, today's to be tapped.
class MsgBoxSignInfo final : public MsgBox<MsgBoxSignInfo> {
public:
    QF_RTTI(MsgBoxSignInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/sign_award.ui";

    MsgBoxSignInfo();
    ~MsgBoxSignInfo() override;

    bool postAttachedFromXml() override;
    void onGameReset() override;

    static bool couldSignInToday();
    /// Builds the calendar from the handler's state, whether the box shows or not.
    void setupUi();
    /// Tells the outcome of a sign-in.
    void signInResult();

    const std::vector<std::unique_ptr<ButtonSignInItem>>& getDayButtons() const { return m_vecDayButtons; }

private:
    void onShow() override;
    void onClose() override;

    void setMonth(int32_t month);
    bool createButtons(size_t count);
    void setSign(int32_t count);
    void signInToday();

    GridList* m_PanelSign = nullptr;
    std::unique_ptr<ButtonSignInItem> m_BtnDay;
    RichLabel* m_LblTitle = nullptr;
    std::vector<std::unique_ptr<ButtonSignInItem>> m_vecDayButtons;
    int32_t m_iSignCount = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
