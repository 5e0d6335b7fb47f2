/*
 * Declares the gender box, its two portraits and the flags that decide which taps count. One
 * action id and one property cache serve all its animations, so any of them can be stopped and its
 * windows put back.
 */
#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"
#include "protocol/records/PlayerProperty.h"

namespace qf {

class Particle;

/// A new player's first choice. It closes only when the server has taken it.
class MsgBoxGenderSelection final : public MsgBox<MsgBoxGenderSelection> {
public:
    QF_RTTI(MsgBoxGenderSelection, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_gender_selection.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override;

protected:
    void onShow() override;
    void onClose() override;
    // Claims the Back key without acting on it, so that the key does not dismiss the box before a
    // choice is made.
    bool onKeyPressed(KEY_CODE key) override { return key == KEY_CODE::Back; }

private:
    // The windows of one gender. The outlines and the mask are looked up beneath the button.
    struct Portrait {
        IWindow* button = nullptr;
        IWindow* outline = nullptr;
        IWindow* secondOutline = nullptr;
        IWindow* mask = nullptr;

        void showLights(bool visible) const;
    };

    Portrait bindPortrait(GENDER gender, const std::string& name);
    // Any value but Male counts as Female, None included, so m_gender must be set before this or
    // getOther is used.
    const Portrait& getChosen() const { return m_gender == GENDER::Male ? m_male : m_female; }
    const Portrait& getOther() const { return m_gender == GENDER::Male ? m_female : m_male; }

    void showChoices();
    void select(GENDER gender);
    void onGenderClicked(GENDER gender);
    void onBtnOkClicked();
    void onGenderChanged();
    void enterLobby();

    IWindow* m_PicBG = nullptr;
    IWindow* m_PicTitle = nullptr;
    IWindow* m_PicTitleEffect = nullptr;
    IWindow* m_BtnOk = nullptr;
    IWindow* m_RLTips = nullptr;
    Portrait m_male;
    Portrait m_female;
    std::array<Particle*, 4> m_particles{};
    WindowPropCache m_layoutProps;

    GENDER m_gender = GENDER::None;
    // True from the first selection of a showing on; it picks the animations of the later ones.
    bool m_hasSelected = false;
    bool m_isBusy = false;
    bool m_isSent = false;
    // Shared by every animation of the box.
    const ActionId m_actionId = ActionMgr::genId();
};

} // namespace qf
