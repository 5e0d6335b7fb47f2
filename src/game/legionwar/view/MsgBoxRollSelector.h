#pragma once

#include "base/events/IEvent.h"
#include "game/common/view/MsgBox.h"
#include "gui/controls/RichLabel.h"

#include <array>

namespace qf {

class Panel;
class Picture;
struct SystemEvent;

/// What the level wheel tells once it has stopped on its face.
struct PanelSelectEvent : Event<PanelSelectEvent> {
    QF_EVENT(SCROLL_STOP);
};

/// A face of the level wheel's drum.
class RichLabelSelect final : public RichLabel {
public:
    QF_RTTI(RichLabelSelect, RichLabel);
    QF_COPIED_FROM_LAYOUT_STATE(RichLabelSelect);
};

/// The level wheel of the transport war's rob: a drum of twelve faces, each naming one of five target levels, that
/// spins up while the server matches the opponent, brakes once the answer names the level, settles on that face with
/// two small overshoots, and then raises SCROLL_STOP. A spin that no answer ever names stops by itself after a while.
class MsgBoxRollSelector final : public MsgBox<MsgBoxRollSelector> {
public:
    QF_RTTI(MsgBoxRollSelector, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_roll_selector.ui";
    static constexpr size_t kFaces = 12;
    static constexpr int kLevels = 5;
    static constexpr float kFullSpeed = 0.2F; ///< Radians an update.
    static constexpr float kSpeedUpSeconds = 1;
    static constexpr float kBrakeFromSeconds = 3;
    static constexpr int kBrakeUpdates = 60;
    static constexpr float kBrakeTolerance = 0.21F;
    static constexpr float kSettleSeconds = 0.35F;
    /// Without a face after so long online, no answer is coming: the wheel stops and tells the player. The time stands
    /// still while the connection is down, since no answer can come then.
    static constexpr float kNoFaceSeconds = 45;

    MsgBoxRollSelector();
    ~MsgBoxRollSelector() override;

    bool postAttachedFromXml() override;
    bool onKeyPressed(KEY_CODE key) override;

    void startSpin();
    /// 0 to 4, level 1 to 5.
    void setSelectIdx(int face);
    void endSpin();
    bool isSpinning() const { return m_spinning; }
    int getPhase() const { return m_phase; }
    int getFace() const { return m_face; }
    float getTargetAngle() const { return m_targetAngle; }
    float getDrumAngle() const;
    static float brakingDistance();

private:
    void createSelectLabel();
    void setSelectLabelTxt();
    void onSpin(const SystemEvent& event);
    void settle(float angle);
    void onEnd();
    void rotateArrow(Picture* arrow, bool left);
    void setDrumAngle(float angle);
    void showFrontFaces();

    Panel* m_PanelScroll = nullptr;
    Picture* m_PicArrowLeft = nullptr;
    Picture* m_PicArrowRight = nullptr;
    Picture* m_PicLightLeft = nullptr;
    Picture* m_PicLightRight = nullptr;
    std::array<RichLabelSelect*, kFaces> m_labels{};
    bool m_spinning = false;
    int m_phase = 0;
    int m_brakeCount = 0;
    float m_step = 0;
    float m_elapsed = 0;
    /// Online, towards the spin's own time limit.
    float m_awaitedSeconds = 0;
    int m_face = -1;
    float m_targetAngle = 0;
    float m_brakingDistance = 0;
    float m_arrowLimit = 0;
    float m_settleStart = 0;
    float m_settleAngle = 0;
    float m_settleMove = 0;
};

} // namespace qf
