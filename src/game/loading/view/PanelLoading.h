#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class Picture;
class ProgressBarH;
class RichLabel;

/// A picture, a tip and the progress of start-up or of a download.
class PanelLoading final : public ScreenPanel {
public:
    QF_RTTI(PanelLoading, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/loading.ui";

    bool postAttachedFromXml() override;

    void setupUi(int32_t percentage);
    bool isAnimating() const;
    void randomBg();
    void randomTip();

private:
    void onBtnLiveSupportClicked();
    void onBtnReset();
    void onUpdateWytSession();

    Picture* m_PicBg = nullptr;
    Picture* m_PicLogo = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblLoading = nullptr;
    RichLabel* m_LblTips = nullptr;
    Button* m_BtnLiveSupport = nullptr;
    Button* m_BtnReset = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
