#pragma once

#include "base/ClockSpan.h"
#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class Button;
class ButtonReward;
class Panel;
class Particle;
class Picture;
class ProgressBarH;
class RichLabel;
class Sprite;

/// One kind of money box at a time: what it holds and may still take in, how it fills, its price and the offer's
/// countdown, and the breaking open, which plays its animation before the reward notice shows.
class MsgBoxMoneyBox final : public MsgBox<MsgBoxMoneyBox> {
public:
    QF_RTTI(MsgBoxMoneyBox, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/Zaruv_money_box.ui";

    /// Where a milestone's marker starts on the bar.
    static constexpr float kMarkerOffset = 26;

    bool postAttachedFromXml() override;
    void onGameReset() override;

    void updateUi();
    int32_t getCurType() const { return m_iCurType; }

private:
    struct Marker {
        Button* button = nullptr;
        Particle* particle = nullptr;
        RichLabel* value = nullptr;
        Picture* icon = nullptr;
    };
    struct Headline {
        ButtonReward* reward = nullptr;
        RichLabel* caption = nullptr;
    };

    void onShow() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE key) override;

    const MONEY_BOX_INFO* shownBox() const;
    void showProduct(const MONEY_BOX_INFO& box);
    void showMarkers(const MONEY_BOX_INFO& box);
    void showHeadlines();
    void onCountDown();
    void onBtnHelpClicked();
    void onBtnNextClicked();
    void onBtnPrevClicked();
    void onBtnBrokenClicked();
    void onOpenConfirm();
    void onBtnMainCardClicked();
    void onMoneyBoxOpen(const HandlerActivityEvent& event);
    bool startBreaking(const MONEY_BOX_INFO& box);
    void onSpriteBrokenStop();

    Button* m_BtnHelp = nullptr;
    RichLabel* m_LblTime = nullptr;
    Picture* m_PicBoxIcon = nullptr;
    RichLabel* m_LblBoxTitle = nullptr;
    RichLabel* m_LblBoxDesc = nullptr;
    RichLabel* m_LblBoxTag = nullptr;
    std::array<RichLabel*, 3> m_descriptions{};
    std::array<Button*, 3> m_tasks{};
    std::array<Picture*, 3> m_taskDone{};
    Panel* m_PanelBuy = nullptr;
    RichLabel* m_LblSource = nullptr;
    Button* m_BtnBuy = nullptr;
    Panel* m_PanelProgress = nullptr;
    Button* m_BtnBroken = nullptr;
    Picture* m_PicBreath = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblProgress = nullptr;
    RichLabel* m_LblProgressTag = nullptr;
    std::array<Marker, 3> m_markers{};
    Panel* m_PanelBroken = nullptr;
    Sprite* m_SpriteBroken = nullptr;
    std::array<Headline, 2> m_headlines{};

    /// Kept between openings; only the arrows change it.
    int32_t m_iCurType = 0;
    /// The queue of boxes stays closed from the confirmed break to the end of its animation, so that the reward
    /// notice waits for it; closing the box, a refusal or a restart let it go.
    Guard m_queueClosed;
    /// The offer's end, looked for on each tick of the countdown.
    ClockWatch m_endWatch;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
