#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/maze/view/PanelMaze.h"

namespace qf {

class PanelMazeDice;
class PanelMazePvP;
class PanelMazeSelectBox;

/// The two choices lie over the main panel, and the rival panel replaces it.
class ScreenMaze final : public PanelScreen<PanelMaze, ScreenId::Maze> {
public:
    QF_RTTI(ScreenMaze, VykScreen);

    enum class PanelId { None, Main, Chest, Rival, Dice };

    /// For its own panels, which it outlives.
    static ScreenMaze& get();

    bool initialize() override;
    void showPanel(PanelId id);
    PanelMazeSelectBox& chestChoice() const { return *m_chestChoice; }
    PanelMazePvP& rivalPanel() const { return *m_rivalPanel; }
    PanelMazeDice& diceChoice() const { return *m_diceChoice; }

protected:
    bool onKeyPressed(KEY_CODE /*key*/) override { return false; }

private:
    template <class T>
    bool addPanel(T*& panel);

    PanelMazeSelectBox* m_chestChoice = nullptr;
    PanelMazePvP* m_rivalPanel = nullptr;
    PanelMazeDice* m_diceChoice = nullptr;
};

} // namespace qf
