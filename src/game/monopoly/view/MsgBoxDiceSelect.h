#pragma once

#include "base/events/Hook.h"
#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class Button;

/// The dice-control prop: the player picks the face to throw, and the throw is asked with it. A touch anywhere else,
/// or the back key, closes the box without asking.
class MsgBoxDiceSelect final : public MsgBox<MsgBoxDiceSelect> {
public:
    QF_RTTI(MsgBoxDiceSelect, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/maze_diceselect.ui";
    static constexpr size_t kFaces = 6;

    struct Hooks {
        /// The chosen face has been thrown: the board holds its own roll until the answer.
        Hook<void()> thrown{"MsgBoxDiceSelect.thrown"};
    } hooks;

    bool postAttachedFromXml() override;

protected:
    bool onKeyPressed(KEY_CODE key) override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    void onBtnDiceClicked(int32_t face);

    std::array<Button*, kFaces> m_vecDiceButtons{};
};

} // namespace qf
