#pragma once

#include "gui/core/Panel.h"

namespace qf {

/// A chest that has been reached: open it as it is, or pay for one level more.
class PanelMazeSelectBox final : public Panel {
public:
    QF_RTTI(PanelMazeSelectBox, Panel);
    static constexpr char kLayout[] = "ui/huds/maze_selectbox.ui";

    bool postAttachedFromXml() override;
    void show(int32_t cellIndex, int32_t level);

protected:
    bool onKeyPressed(KEY_CODE /*key*/) override { return isVisible(); }

private:
    struct ChestView {
        class Picture* picture = nullptr;
        class RichLabel* name = nullptr;
        RichLabel* title = nullptr;

        /// `textLevel` fills the keys of the name and the description.
        void show(int32_t pictureNumber, int32_t textLevel) const;
    };

    void onBtnNextClicked();
    void open(bool improve);

    int32_t m_cellIndex = 0;
    int32_t m_levelIndex = 0;
    ChestView m_current;
    ChestView m_next;
    IWindow* m_PanelNextChest = nullptr;
    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_LblDrawReward = nullptr;
};

} // namespace qf
