#pragma once

#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class Button;
class GridList;
class Panel;
class Picture;
class ProgressBarH;
class RichLabel;

/// The three kinds of money box side by side: each one's picture, full value and milestones.
class MsgBoxMoneyBoxPreview final : public MsgBox<MsgBoxMoneyBoxPreview> {
public:
    QF_RTTI(MsgBoxMoneyBoxPreview, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/zaruv_reward_preview.ui";

    /// Where a milestone's marker starts on a kind's bar.
    static constexpr float kMarkerOffset = 48;

    bool postAttachedFromXml() override;
    void updateUi();

private:
    struct Marker {
        Button* button = nullptr;
        RichLabel* value = nullptr;
    };
    struct Kind {
        Panel* panel = nullptr;
        Picture* picture = nullptr;
        ProgressBarH* bar = nullptr;
        RichLabel* progress = nullptr;
        std::array<Marker, 3> markers{};
    };

    void onShow() override;

    GridList* m_GridList = nullptr;
    std::array<Kind, 3> m_kinds{};
};

} // namespace qf
