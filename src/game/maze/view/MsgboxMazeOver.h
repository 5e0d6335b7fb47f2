/*
 * Declares the box for a finished maze, which queues itself for display and closes at a touch.
 */
#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Sprite;

/// Celebrates a finished maze. Closing it leaves the maze.
class MsgboxMazeOver final : public MsgBox<MsgboxMazeOver> {
public:
    QF_RTTI(MsgboxMazeOver, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/maze_complete.ui";

    bool postAttachedFromXml() override;
    void setupUi() {
        // Goes through the queue rather than showing at once; the callback has nothing to prepare,
        // as onShow does all the setup.
        showQueued(BoxType::MazeOver, [] {});
    }

protected:
    void onShow() override;
    void onClose() override;
    void onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) override { closeModal(); }

private:
    std::array<Sprite*, 2> m_sprites{};
    IWindow* m_mask = nullptr;
    std::vector<IWindow*> m_animatedWindows;
};

} // namespace qf
