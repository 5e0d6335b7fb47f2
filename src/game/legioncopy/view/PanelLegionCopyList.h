#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class ProgressBarH;
class RichLabel;

/// One guild dungeon on the guild's page: its boss, name and progress; the way in, and an officer's open or reset.
class PanelLegionCopyItem final : public Panel {
public:
    QF_RTTI(PanelLegionCopyItem, Panel);
    static constexpr Vector4 kLockedTint{0.6F, 0.6F, 0.6F, 1.0F};
    static constexpr Vector4 kOpenTint{1, 1, 1, 1};

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(int copyId);
    /// The line of the extra reward's time.
    void updateUi();
    int getCopyId() const { return m_copyId; }

private:
    void onBtnEnterClicked();
    void onBtnResetClicked();
    void onBtnBootyClicked();

    int m_copyId = 0;
    Vector3 m_resetHome;
    Vector3 m_enterHome;

    RichLabel* m_LblName = nullptr;
    PictureCard* m_PicHead = nullptr;
    Button* m_BtnEnter = nullptr;
    Button* m_BtnReset = nullptr;
    Button* m_BtnLock = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblTime = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblExp = nullptr;
};

/// The guild's dungeons, a row each in ascending id, with the guild's activity points that opening costs and the way
/// to the booty log. It asks for the list whenever it comes into view.
class PanelLegionCopyList final : public Panel {
public:
    QF_RTTI(PanelLegionCopyList, Panel);
    static constexpr float kTickSeconds = 1.0F;

    ~PanelLegionCopyList() override;

    bool setVisible(bool visible) override;
    bool postAttachedFromXml() override;

    void onCopyListUpdate();
    void onLegionUpdate();
    void onScreenEvent();
    void onCountDown();
    void onBtnRecordClicked();
    void reset();
    void terminate() { reset(); }

    const RowList<PanelLegionCopyItem>& rows() const { return m_rows; }

private:
    void request();

    RowList<PanelLegionCopyItem> m_rows;
    Picture* m_PicActionBg = nullptr;
    RichLabel* m_LblActivity = nullptr;
    /// For as long as the panel lives.
    Subscriptions m_events{*this};
};

} // namespace qf
